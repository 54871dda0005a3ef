/*
 * Fades an object in while it shrinks from 1.5 times to its normal size, holds it, then fades it
 * out; once finished, it stays at alpha 0.
 */
#include "content/hud/HudIntroLook.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Content::Hud {

void HudIntroLook::LateUpdate() {
    _time += Engine::Time::DeltaTime();
    const float enter = std::clamp(_time / EnterSeconds, 0.0f, 1.0f);
    // Negative during entry and stay, so the clamp keeps it at 0 until both are over.
    const float leave = std::clamp((_time - EnterSeconds - StaySeconds) / LeaveSeconds, 0.0f, 1.0f);
    if (auto* group = GetGameObject().GetComponent<Engine::UI::CanvasGroup>())
        group->SetAlpha(enter * (1.0f - leave));
    const float scale = 1.0f + 0.5f * (1.0f - enter);
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Content::Hud
