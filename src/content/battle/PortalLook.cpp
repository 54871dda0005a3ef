/*
 * Turns the state of the portal's animator into the size of its gate and glow. The controller's
 * clips carry only names, lengths and loop flags, so the visible motion is worked out here:
 * LateUpdate derives the openness from the bool and the opening state's progress, and Apply writes
 * it to both transforms.
 */
#include "content/battle/PortalLook.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace Content::Battle {

namespace {
constexpr const char* StartingState = "Gate_Starting";
constexpr const char* OpenParameter = "IsOpen";

// Runs past 1 and settles back: t = 0 gives 0, t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875, t = 1 gives
// 1.
float EaseOutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + u * u * (2.7f * u + 1.7f);
}
}  // namespace

std::shared_ptr<Engine::AnimatorController> MakePortalController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    controller->AddClip(Engine::AnimationClip{"Gate_Idle", 1.0f, true, {}}.Prepared());
    controller->AddClip(
        Engine::AnimationClip{StartingState, PortalLook::OpeningSeconds, false, {}}.Prepared());
    controller->AddState(layer, "Gate_Idle", "Gate_Idle");
    controller->AddState(layer, StartingState, StartingState);
    controller->AddBool(OpenParameter, false);
    return controller;
}

PortalLook::PortalLook(Engine::Animator* animator, Engine::Transform* gate, Engine::Transform* glow)
    : _animator(animator), _gate(gate), _glow(glow) {
    // Openness is still 0 here, so the gate starts shrunk to nothing.
    Apply();
}

void PortalLook::LateUpdate() {
    const Engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    if (!animator->GetBool(OpenParameter)) {
        // Closing goes on from the size reached so far, so a half-open gate needs only 0.2 s.
        _openness = std::max(0.0f, _openness - Engine::Time::DeltaTime() / ClosingSeconds);
    } else {
        const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // While the bool is set, a state other than the opening one counts as fully open.
        const float t = state.IsName(StartingState) ? std::min(1.0f, state.NormalizedTime()) : 1.0f;
        _openness = EaseOutBack(t);
    }
    Apply();
}

void PortalLook::Apply() {
    const float size = std::max(0.0f, _openness);
    if (_gate) _gate->SetLocalScale({size, size, 1.0f});
    if (_glow) _glow->SetLocalScale({size, 1.0f, size});
}

}  // namespace Content::Battle
