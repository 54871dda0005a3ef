#pragma once

#include "engine/Behaviour.h"

namespace Content::Hud {

/// The stage introduction's entrance, replayed whenever its object is switched on: the banner
/// drops in large and settles, stays, then fades away (engine time, so slow motion keeps it).
class HudIntroLook : public Engine::Behaviour {
public:
    static constexpr float EnterSeconds = 0.25f;
    static constexpr float StaySeconds = 1.2f;
    static constexpr float LeaveSeconds = 0.5f;

    void OnEnable() override { _time = 0.0f; }
    void LateUpdate() override;

private:
    float _time = 0.0f;
};

}  // namespace Content::Hud
