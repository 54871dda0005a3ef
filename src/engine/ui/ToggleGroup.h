#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ValueChange.h"

namespace Engine::UI {

class Toggle;

/// Keeps at most one of its toggles on; with AllowSwitchOff false, also at least one once any
/// has been turned on.
class ToggleGroup : public UIBehaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    /// The live toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, ValueChange change);
    bool AnyOtherToggleOn(const Toggle& toggle) const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine::UI
