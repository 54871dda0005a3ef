#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class ShapeRenderer;
}
namespace Dunvarra::Battle {
class BattleDropItem;
}

namespace Content::Battle {

/// Keeps the lane tidy in a long fight: a drop that has lain untouched for a while fades out
/// and is then not drawn at all. Only its look: it stays where it lies, touching it still
/// collects it, and the flight that every lying drop takes to the player when the fight ends
/// brings it back in full, so what the player gains and when is exactly as without the fade.
class DropFade : public Engine::Behaviour {
public:
    /// Seconds of engine time a drop lies before it starts to fade, and the fade's length.
    static constexpr float LieBeforeFade = 6.0f;
    static constexpr float FadeDuration = 1.0f;

    /// 0 hidden .. 1 fully shown.
    float Alpha() const { return _alpha; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool Lies() const;
    void CollectShapes();
    void Apply();

    Engine::Ref<Dunvarra::Battle::BattleDropItem> _item;
    std::vector<Engine::Ref<Engine::ShapeRenderer>> _shapes;
    std::vector<float> _ownAlpha;  // each shape's alpha when fully shown
    bool _collected = false;
    float _lying = 0.0f;
    float _alpha = 1.0f;
};

}  // namespace Content::Battle
