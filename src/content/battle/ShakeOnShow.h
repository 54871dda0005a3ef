#pragma once

#include "engine/Behaviour.h"

namespace Content::Battle {

/// Shakes the picture each time its object is shown (a pooled explosion taken from its pool).
/// The shake is the renderer's alone (Engine::CameraShake), so the battle plays the same.
class ShakeOnShow final : public Engine::Behaviour {
public:
    ShakeOnShow(float strength, float seconds) : _strength(strength), _seconds(seconds) {}
    void OnEnable() override;

private:
    float _strength;
    float _seconds;
};

}  // namespace Content::Battle
