#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
class AnimatorController;
class Transform;
}  // namespace Engine

namespace Content::Battle {

/// The red portal's controller: the opening state "Gate_Starting" (0.6 s) and the bool "IsOpen".
std::shared_ptr<Engine::AnimatorController> MakePortalController();

/// Draws what the portal's animator says: while "Gate_Starting" plays the gate swells from a
/// point, and it shrinks away on engine time once "IsOpen" goes false. The frame stays.
class PortalLook : public Engine::Behaviour {
public:
    PortalLook(Engine::Animator* animator, Engine::Transform* gate, Engine::Transform* glow);

    void LateUpdate() override;

    /// 0 closed, 1 fully open.
    float Openness() const { return _openness; }

    static constexpr float OpeningSeconds = 0.6f;
    static constexpr float ClosingSeconds = 0.4f;

private:
    void Apply();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _gate;
    Engine::Ref<Engine::Transform> _glow;
    float _openness = 0.0f;
};

}  // namespace Content::Battle
