#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

class Unit;

/// The hero's outline drawn over the battle where units cover him: whenever a unit's body stands
/// on the line from the battle camera to the hero, his outline (a picture on the HUD, over every
/// shape of the scene) shows at his place and size on screen, fading in and out on engine time.
/// Only a look: nothing in the battle reads it.
class BattleUI_HeroSilhouette : public Common::BehaviourBase {
public:
    /// How tall the outline stands, in world units from the hero's feet.
    static constexpr float HeroHeight = 2.3f;
    /// A unit's body counts as this thick around its upright axis, times its scale.
    static constexpr float BodyRadius = 0.55f;
    static constexpr float FadeSpeed = 6.0f;

    BattleUI_HeroSilhouette(Engine::UI::RectTransform* outline, Engine::UI::CanvasGroup* group);

    /// A unit covers the hero now.
    bool Covered() const { return _covered; }
    /// 0 hidden .. 1 fully shown.
    float Alpha() const { return _alpha; }

    void LateUpdate() override;

    /// Whether `unit` (another than the hero) stands between `eye` and the hero's middle `hero`.
    static bool Covers(const Unit& unit, const Engine::Vector3& eye, const Engine::Vector3& hero);

private:
    Engine::Ref<Engine::UI::RectTransform> _outline;
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    bool _covered = false;
    float _alpha = 0.0f;
};

}  // namespace Dunvarra::Battle
