#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {

class Unit;

/// A ring on the ground around a unit, sized to its attack range; hidden after every reset.
class BattleUnitAtkRangeManager : public Common::BehaviourBase {
public:
    /// Height of the ring above the ground (just over the shadow).
    static constexpr float GroundHeight = 0.06f;

    /// The ring's anchor (scaled to the range) and the ring itself; editor-set.
    void SetAtkRangeFxAnchor(Engine::Transform* anchor);
    void SetAtkRangeFx(Engine::ShapeRenderer* ring);

    /// At every unit reset: anchor just over the ground, ring hidden, sized to the record's
    /// AtkRange.
    void Init(Unit* hostUnit);

    bool Visible_FX() const { return _visible_FX; }
    /// Shows or hides the ring object.
    void SetVisible_FX(bool visible);
    float Alpha_FX() const { return _alpha_FX; }
    /// Sets the alpha of the ring's own material colour, keeping r, g, b.
    void SetAlpha_FX(float alpha);
    float Size_FX() const { return _size_FX; }
    /// Scales the anchor to `size` on all three axes.
    void SetSize_FX(float size);

private:
    bool CheckRing() const;

    Engine::Ref<Engine::Transform> _atkRangeFxAnchor;
    Engine::Ref<Engine::ShapeRenderer> _atkRangeFx;
    Engine::Ref<Unit> _hostUnit;
    bool _visible_FX = false;
    float _alpha_FX = 1.0f;
    float _size_FX = 1.0f;
};

}  // namespace Dunvarra::Battle
