/*
 * Decides each frame whether a living unit blocks the camera's view of the hero, and fades his
 * outline in or out to match. LateUpdate gathers the hero, camera and registry, tests enemies and
 * then allies with Covers, and fits the outline to the hero's projected feet and head. The result
 * is only a target for the alpha, which moves towards it a step per frame.
 */
#include "dunvarra/battle/hud/BattleUI_HeroSilhouette.h"

#include <algorithm>

#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/hud/HudProjection.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle {

namespace {
// Skips empty entries, dead units and the hero himself, who is told apart by address, and stops at
// the first unit that covers him.
bool AnyCovers(const std::map<int, Unit*>& units, const Unit& hero, const Engine::Vector3& eye,
               const Engine::Vector3& middle) {
    for (const auto& [id, unit] : units)
        if (unit != nullptr && unit != &hero && unit->IsAlive() &&
            BattleUI_HeroSilhouette::Covers(*unit, eye, middle))
            return true;
    return false;
}
}  // namespace

BattleUI_HeroSilhouette::BattleUI_HeroSilhouette(Engine::UI::RectTransform* outline,
                                                 Engine::UI::CanvasGroup* group)
    : _outline(outline), _group(group) {}

bool BattleUI_HeroSilhouette::Covers(const Unit& unit, const Engine::Vector3& eye,
                                     const Engine::Vector3& hero) {
    const Engine::Vector3 line = hero - eye;
    const float length2 = glm::dot(line, line);
    // With the eye exactly on the hero's middle there is no line, and the division by length2
    // below would be by zero.
    if (length2 <= 0.0f) return false;
    // Units scaled below 1 are tested at full size. At scale 2 the radius is 1.1 and the three
    // heights become 1.0, 2.4 and 3.8.
    const float scale = std::max(1.0f, unit.GetTransform().LossyScale().y);
    const float radius = BodyRadius * scale;
    const Engine::Vector3 feet = unit.GetTransform().Position();
    // The body is an upright column: looked at low, in the middle and high.
    for (const float height : {0.5f, 1.2f, 1.9f}) {
        const Engine::Vector3 at = feet + Engine::Vector3(0.0f, height * scale, 0.0f);
        // The share of the way from the eye (0) to the hero's middle (1) at which the line passes
        // closest to the sample. With the hero 10 units away, a sample 4 units along gives 40 /
        // 100 = 0.4, and samples from 9.7 units on are ignored.
        const float t = glm::dot(at - eye, line) / length2;
        // Only what stands before the hero, seen from the camera, covers him.
        if (t <= 0.0f || t >= 0.97f) continue;
        if (glm::length(at - (eye + line * t)) < radius) return true;
    }
    return false;
}

void BattleUI_HeroSilhouette::LateUpdate() {
    const BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr;
    const Player* hero = manager != nullptr ? manager->Player() : nullptr;
    const Engine::Camera* camera = HudProjection::BattleCamera();
    const BattleRegistry* registry = BattleRegistry::SharedOrNull();
    // Cleared first, so that a missing or dead hero, camera or registry makes the outline fade out
    // at its last place.
    _covered = false;
    if (hero != nullptr && hero->IsAlive() && camera != nullptr && registry != nullptr) {
        const Engine::Vector3 eye = camera->GetTransform().Position();
        const Engine::Vector3 feet = hero->GetTransform().Position();
        const Engine::Vector3 middle = feet + Engine::Vector3(0.0f, HeroHeight * 0.5f, 0.0f);
        _covered = AnyCovers(registry->EnemiesById(), *hero, eye, middle) ||
                   AnyCovers(registry->AlliesById(), *hero, eye, middle);
        if (Engine::UI::RectTransform* outline = _outline.Get()) {
            const Engine::Vector3 low = HudProjection::WorldToHud(*camera, outline->GetTransform(), feet);
            const Engine::Vector3 high = HudProjection::WorldToHud(
                *camera, outline->GetTransform(), feet + Engine::Vector3(0.0f, HeroHeight, 0.0f));
            // Kept to at least 1 so that the size is never zero or negative; the width is half of
            // it.
            const float height = std::max(1.0f, high.y - low.y);
            outline->SetSizeDelta({height * 0.5f, height});
            outline->GetTransform().SetLocalPosition((low + high) * 0.5f);
        }
    }
    const float target = _covered ? 1.0f : 0.0f;
    // Unscaled time keeps the fade running while the game's time scale is 0. At 6 per second a
    // full fade takes about 0.17 s, and a 0.02 s frame moves it by 0.12.
    const float step = FadeSpeed * Engine::Time::UnscaledDeltaTime();
    // The min and max stop the step at the target, so alpha never overshoots 0 or 1.
    _alpha = _alpha < target ? std::min(target, _alpha + step) : std::max(target, _alpha - step);
    if (Engine::UI::CanvasGroup* group = _group.Get()) group->SetAlpha(_alpha);
}

}  // namespace Dunvarra::Battle
