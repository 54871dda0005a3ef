#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine {
class RuntimeAnimatorController;
}

namespace Content::Menus {

/// Turns one animator state's time into a look on the same object: while the state plays, the
/// object's scale and (when it has a canvas group) its alpha follow two curves over the state's
/// normalised time 0..1; in any other state the object rests at scale 1 and alpha 1. The logic
/// only plays the state; this is what it looks like.
class StateCurveLook : public Engine::Behaviour {
public:
    StateCurveLook(std::string stateName, Engine::AnimationCurve scale, Engine::AnimationCurve alpha);

    /// A controller with a resting default state and `stateName` (a clip of `seconds`) on the
    /// layer "Base Layer".
    static std::shared_ptr<const Engine::RuntimeAnimatorController> Controller(const std::string& stateName,
                                                                               float seconds);

    void LateUpdate() override;

private:
    std::string _stateName;
    Engine::AnimationCurve _scale;
    Engine::AnimationCurve _alpha;
};

}  // namespace Content::Menus
