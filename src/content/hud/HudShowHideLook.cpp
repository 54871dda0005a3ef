/*
 * Computes alpha and scale from the time of the animator's current state, after the frame's
 * updates. The clips serve as quarter-second timers, so the fade and the growth come from
 * LateUpdate and not from the controller.
 */
#include "content/hud/HudShowHideLook.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"

namespace Content::Hud {

std::shared_ptr<const Engine::RuntimeAnimatorController> HudShowHideLook::Controller() {
    // Built on the first call and shared by later ones. "Hide" is added before "Show" because
    // nothing else marks it as the default.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        const int layer = made->AddLayer("Base Layer");
        made->AddClip({"Counter_Show", 0.25f, false, {}});
        made->AddClip({"Counter_Hide", 0.25f, false, {}});
        made->AddState(layer, "Hide", "Counter_Hide");
        made->AddState(layer, "Show", "Counter_Show");
        return made;
    }();
    return controller;
}

void HudShowHideLook::LateUpdate() {
    const auto* animator = GetGameObject().GetComponent<Engine::Animator>();
    auto* group = GetGameObject().GetComponent<Engine::UI::CanvasGroup>();
    if (animator == nullptr || group == nullptr) return;
    const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float t = std::clamp(state.NormalizedTime(), 0.0f, 1.0f);
    const bool showing = state.IsName("Show");
    group->SetAlpha(showing ? t : 1.0f - t);
    // Halfway through "Show" (t = 0.5) alpha is 0.5 and scale 0.9; halfway through "Hide" alpha is
    // 0.5 at full scale.
    const float scale = showing ? 0.8f + 0.2f * t : 1.0f;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Content::Hud
