#pragma once

#include "engine/Behaviour.h"

namespace Content {

/// The game scene with the whole HUD in use, for its pictures and render tests: `stage` is the
/// stage the first fight is at; on a normal stage, once it is fighting, three summons join (their
/// slots fill), the player gets health enough to hold out and its level-up label stays up.
inline constexpr int HudShowcaseStage = 2;
inline constexpr int HudShowcaseBossStage = 5;
inline constexpr int HudShowcaseSummons = 3;

void BuildHudShowcase(int stage);

/// Sets the stage and, on a normal stage, brings the summons; placed by BuildHudShowcase.
class HudShowcase : public Engine::Behaviour {
public:
    explicit HudShowcase(int stage) : _stage(stage) {}

    /// Before the battle manager starts: the first stage shown is already `stage`.
    void Awake() override;
    void LateUpdate() override;

private:
    int _stage;
    bool _joined = false;
};

}  // namespace Content
