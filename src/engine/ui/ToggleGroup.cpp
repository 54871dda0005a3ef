/*
 * Keeps the list of registered toggles and switches the others off when one turns on. Toggles add
 * and remove themselves; the group reaches back through SwitchOff, which does not notify the group
 * again, so the two cannot call each other in circles.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Drops empty references first; the search then keeps a toggle from being listed twice.
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, ValueChange change) {
    // Walks a copy, because listeners run by SwitchOff may register or unregister toggles and
    // change the list.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(_toggles)) {
        if (other && other.Get() != &toggle) other->SwitchOff(change);
    }
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle& toggle) const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (const Ref<Toggle>& toggle : std::vector<Ref<Toggle>>(_toggles)) {
        // SwitchOff does not ask AllowSwitchOff, so this empties the group under either setting.
        if (toggle) toggle->SwitchOff(notify ? ValueChange::Notify : ValueChange::Silent);
    }
}

}  // namespace Engine::UI
