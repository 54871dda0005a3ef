#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace Engine {
class RuntimeAnimatorController;
}

namespace Content::Hud {

/// Draws the "Show" and "Hide" states of an animator on the same object: the object's canvas
/// group fades in and grows to full size over "Show", and fades out over "Hide". The logic plays
/// the states; this only turns their time into a look.
class HudShowHideLook : public Engine::Behaviour {
public:
    /// The controller with the two states (a quarter of a second each); "Hide" is the default.
    static std::shared_ptr<const Engine::RuntimeAnimatorController> Controller();

    void LateUpdate() override;
};

}  // namespace Content::Hud
