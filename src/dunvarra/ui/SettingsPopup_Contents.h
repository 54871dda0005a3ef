#pragma once

#include "dunvarra/ui/SettingsPopup_Contents_Base.h"

namespace Dunvarra::UI {

class SettingsPopup;

/// The settings popup's contents: the sound and music switches, the background switch (the
/// battle manager's ChangeBG, with "n/count" beside it), the language buttons and the close
/// button.
class SettingsPopup_Contents : public SettingsPopup_Contents_Base {
public:
    void SetHost(SettingsPopup* host) { _host = host; }

    /// Shows the stored switches and marks the chosen language.
    void UpdateState();
    void RefreshTexts();

    void OnButtonEvent(Engine::UI::Button& button) override;
    void OnToggleEvent(Engine::UI::Toggle& toggle) override;

private:
    SettingsPopup* _host = nullptr;
    // While the state is shown, the toggles' changes are ours, not the player's.
    bool _showing = false;
};

}  // namespace Dunvarra::UI
