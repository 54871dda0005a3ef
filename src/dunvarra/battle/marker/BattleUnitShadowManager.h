#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Dunvarra::Battle {

/// A unit's blob shadow: a flat marker that stays on the ground while the unit flies.
class BattleUnitShadowManager : public Common::BehaviourBase {
public:
    /// Height of the shadow above the ground, enough to keep it off the ground's surface.
    static constexpr float GroundHeight = 0.05f;

    /// The shadow object; editor-set.
    void SetShadow(Engine::GameObject* shadow);
    Engine::GameObject* Shadow() const;

    /// The shadow's local x scale; -1 (logged) without a shadow.
    float ShadowSize() const;
    /// Scales the shadow to (size, 1, size).
    void SetShadowSize(float size);

    /// Puts the shadow back on the ground below the unit (after every placement).
    void UpdateShadowY();
    /// Puts the shadow at `worldPos`, on the ground.
    void ForceUpdateShadowPos(const Engine::Vector3& worldPos);
    void ShowShadow();
    void HideShadow();

    void Start() override;

private:
    Engine::GameObject* CheckedShadow() const;

    Engine::Ref<Engine::GameObject> _shadow;
};

}  // namespace Dunvarra::Battle
