#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Dunvarra::Battle {

/// A merchant's wagon standing by the lane. Scene bindings and animation events drive it; no
/// game code calls it.
class BattleWagon : public Engine::Behaviour {
public:
    BattleWagon() = default;
    BattleWagon(Engine::Animator* anim, Engine::GameObject* place);

    /// Play "Open" / "Close" unless the wagon has fled.
    void OpenShop();
    void CloseShop();
    /// Shows the place 2 s later unless the wagon has fled.
    void WaitAndShowPlace();
    void Flee() {}
    void Appear() {}

    bool IsFlee() const { return _isFlee; }
    void SetIsFlee(bool value) { _isFlee = value; }

private:
    static Engine::Routine CO_WaitAndShowPlace(BattleWagon* self);

    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::GameObject> _place;
    bool _isFlee = false;
};

}  // namespace Dunvarra::Battle
