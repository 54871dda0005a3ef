/*
 * Each late update reads the toggle and places the knob at plus or minus the travel, doing nothing
 * once either object is gone.
 */
#include "content/menus/SwitchKnobLook.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Content::Menus {

SwitchKnobLook::SwitchKnobLook(Engine::UI::Toggle* toggle, Engine::UI::RectTransform* knob, float travel)
    : _toggle(toggle), _knob(knob), _travel(travel) {}

void SwitchKnobLook::LateUpdate() {
    Engine::UI::Toggle* toggle = _toggle.Get();
    Engine::UI::RectTransform* knob = _knob.Get();
    if (toggle == nullptr || knob == nullptr) return;
    const float x = toggle->IsOn() ? _travel : -_travel;
    // Writes only on a change of side, which also sets y to 0.
    if (knob->AnchoredPosition().x != x) knob->SetAnchoredPosition({x, 0.0f});
}

}  // namespace Content::Menus
