/*
 * Drives an object's scale and alpha from the time of one named animator state. Controller
 * supplies states whose clips carry no motion, only a length; LateUpdate reads the current state
 * and evaluates the curves.
 */
#include "content/menus/StateCurveLook.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"

namespace Content::Menus {

StateCurveLook::StateCurveLook(std::string stateName, Engine::AnimationCurve scale,
                               Engine::AnimationCurve alpha)
    : _stateName(std::move(stateName)), _scale(std::move(scale)), _alpha(std::move(alpha)) {}

std::shared_ptr<const Engine::RuntimeAnimatorController> StateCurveLook::Controller(
    const std::string& stateName, float seconds) {
    auto made = std::make_shared<Engine::AnimatorController>();
    const int layer = made->AddLayer("Base Layer");
    // This state loops and is added first, as the resting one; the named state below runs once.
    made->AddClip({"Rest", 1.0f, true, {}});
    made->AddClip({stateName, seconds, false, {}});
    made->AddState(layer, "Rest", "Rest");
    made->AddState(layer, stateName, stateName);
    return made;
}

void StateCurveLook::LateUpdate() {
    const auto* animator = GetGameObject().GetComponent<Engine::Animator>();
    if (animator == nullptr) return;
    const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const bool playing = state.IsName(_stateName);
    // Time past the end counts as 1, so the curves' last values hold while the state stays
    // current.
    const float t = std::clamp(state.NormalizedTime(), 0.0f, 1.0f);
    // Scale is not clamped, so a curve may overshoot 1; alpha below is kept within 0 to 1.
    const float scale = playing ? _scale.Evaluate(t) : 1.0f;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (auto* group = GetGameObject().GetComponent<Engine::UI::CanvasGroup>())
        group->SetAlpha(playing ? std::clamp(_alpha.Evaluate(t), 0.0f, 1.0f) : 1.0f);
}

}  // namespace Content::Menus
