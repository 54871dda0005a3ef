#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine::UI {
class RectTransform;
class Toggle;
}  // namespace Engine::UI

namespace Content::Menus {

/// Puts a switch's knob at the end that says its state: right while on, left while off.
class SwitchKnobLook : public Engine::Behaviour {
public:
    /// `travel`: the knob's distance from the track's centre, in the track's units.
    SwitchKnobLook(Engine::UI::Toggle* toggle, Engine::UI::RectTransform* knob, float travel);

    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::Toggle> _toggle;
    Engine::Ref<Engine::UI::RectTransform> _knob;
    float _travel;
};

}  // namespace Content::Menus
