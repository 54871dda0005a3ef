#pragma once

#include "dunvarra/battle/unit/BattleObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Rigidbody;
}

namespace Dunvarra::Battle {

class Effect;

enum class E_DropItemType : int { None = 0, Exp = 1, Weapon = 2, Gold = 3 };

/// Something a beaten enemy leaves on the lane, carried by a pooled effect on the same object.
/// It pops out and spreads for a while (engine time), after which touching the player eats it;
/// a flight sent by the battle manager (or by the item itself) homes on the player on battle
/// time and eats it on arrival. At most one routine runs on an item.
class BattleDropItem : public BattleObject {
public:
    /// Seconds of engine time a dropped item spreads before contact can eat it.
    static constexpr float DropSpreadingDuration = 2.0f;

    BattleDropItem();

    E_DropItemType DropItemType = E_DropItemType::None;
    /// Speed factor of the flight to the player.
    float SuckingSpeedMult = 1.0f;

    Effect* HostFX() const { return _hostFx.Get(); }
    void SetHostFX(Effect* hostFx);
    Engine::Rigidbody* Rigid() const { return _rigid.Get(); }
    void SetRigid(Engine::Rigidbody* rigid);

    /// Registers with the battle manager and starts the spreading.
    virtual void StartDrop();
    /// Nothing here; the kinds react to the end of the spreading.
    virtual void DropFinishTask() {}
    /// Starts the homing flight (stops the spreading); nothing on an inactive object.
    virtual void StartEatToPlayer();
    /// Ends the carrying effect and leaves the registry; the kinds credit their reward.
    virtual void EatItem();
    /// The flight after 2 s of engine time.
    void WaitAndStartEatToPlayer();

    bool IsDropFinished() const { return _isDropFinished; }
    bool IsSuckingToEat() const { return _isSuckingToEat; }
    bool IsEatWhenCollised() const { return _isEatWhenCollised; }

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnCollisionEnter(Engine::Collider& other) override;
    void OnCollisionStay(Engine::Collider& other) override;

protected:
    bool _isDropFinished = false;
    bool _isSuckingToEat = false;
    bool _isEatWhenCollised = false;
    float _dropSpreadingDuration = DropSpreadingDuration;
    float _timer = 0.0f;

private:
    Engine::Routine CO_Drop();
    Engine::Routine CO_EatToPlayer();
    Engine::Routine CO_WaitAndEat();
    void RunRoutine(Engine::Routine routine);
    void StopRunningRoutine();
    void OnContact(Engine::Collider& other);
    /// Gives the body its pop when the item is dropped.
    void Spread();

    Engine::Ref<Effect> _hostFx;
    Engine::Ref<Engine::Rigidbody> _rigid;
    Engine::RoutineHandle _routine;
};

}  // namespace Dunvarra::Battle
