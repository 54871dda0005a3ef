#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
class ShapeRenderer;
}  // namespace Engine

namespace Dunvarra::Battle {

/// A camp fire by the lane whose flame brightens and dims, with a fight sign above it. Scene
/// bindings and animation events drive it; no game code calls it.
class BattleCampFire : public Engine::Behaviour {
public:
    BattleCampFire() = default;
    BattleCampFire(Engine::GameObject* fightHud, Engine::ShapeRenderer* campFireRenderer);

    /// Fades the flame from dim (alpha 0.25) to bright (0.8) over 1 s; LightDownFire the other way.
    void LightUpFire();
    void LightDownFire();

    bool VisibleFightHud() const;
    void SetVisibleFightHud(bool visible);

    static constexpr float DimAlpha = 0.25f;
    static constexpr float BrightAlpha = 0.8f;

private:
    void FadeFire(float fromAlpha, float toAlpha);

    Engine::Ref<Engine::GameObject> _fightHud;
    Engine::Ref<Engine::ShapeRenderer> _campFireRenderer;
    Engine::RoutineHandle _fade;
};

}  // namespace Dunvarra::Battle
