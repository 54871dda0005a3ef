#pragma once

#include "engine/Behaviour.h"
#include "engine/BigInt.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Rigidbody;
}

namespace Dunvarra::Battle {

class Effect;

/// The bone a dying enemy leaves. Experience is credited at the death itself, so the bones of
/// the lane are decoration; a bone given a reward registers with the battle manager, flies to
/// the player when sent (battle time) and credits the experience on arrival.
class FX_DeadBone : public Engine::Behaviour {
public:
    Effect* HostFX() const { return _hostFx.Get(); }
    void SetHostFX(Effect* hostFx);
    Engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    void SetRigid(Engine::Rigidbody* rigid);

    /// Stores the reward; a bone with one registers with the battle manager.
    void StartDrop(const Engine::BigInt& rewardEXP);
    /// The homing flight; nothing for a bone without reward or on an inactive object.
    void StartEatToPlayer();
    /// The flight after 2 s of engine time.
    void WaitAndStartEatToPlayer();

    const Engine::BigInt& RewardEXP() const { return _rewardEXP; }
    bool IsSuckingToEat() const { return _routine.IsRunning(); }

    void Awake() override;
    /// A bone switched off before its flight ended (its life ran out, the field was cleared)
    /// still credits the experience it carries.
    void OnDisable() override;

private:
    Engine::Routine CO_EatToPlayer();
    Engine::Routine CO_WaitAndEat();
    void Eat();
    void CreditReward();

    Engine::Ref<Effect> _hostFx;
    Engine::Ref<Engine::Rigidbody> _rigid;
    Engine::BigInt _rewardEXP = 0;
    float _timer = 0.0f;
    float _eatTimer = 0.0f;
    Engine::RoutineHandle _routine;
};

}  // namespace Dunvarra::Battle
