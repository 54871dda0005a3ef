#pragma once

#include "dunvarra/common/BehaviourBase.h"

namespace Dunvarra::UI {

/// A page or popup of the menu layer; PopupManager stacks them. Pop registers the popup on top of
/// the stack and shows it; Close takes it off the stack and hides it (unless it is one that stays
/// visible after closing).
class BasePopup : public Common::BehaviourBase {
public:
    bool DisappearPopupWhenClose() const { return _disappearPopupWhenClose; }
    void SetDisappearPopupWhenClose(bool value) { _disappearPopupWhenClose = value; }

    virtual void Pop();
    virtual void Close();

    /// The chosen language changed: pages and popups put their texts again. Nothing by default.
    virtual void RefreshTexts() {}

private:
    bool _disappearPopupWhenClose = true;
};

}  // namespace Dunvarra::UI
