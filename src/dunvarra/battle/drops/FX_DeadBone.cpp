/*
 * Carries an experience reward from a drop to the player and credits it once. A bone with a reward
 * registers itself, then flies either at once or after a wait, and Eat ends the flight by
 * crediting and killing the host effect. Arrival and switching off both go through CreditReward,
 * which empties the stored amount, so whichever comes first pays.
 */
#include "dunvarra/battle/drops/FX_DeadBone.h"

#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/drops/DropFlight.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Dunvarra::Battle {

void FX_DeadBone::SetHostFX(Effect* hostFx) {
    _hostFx = hostFx;
}

void FX_DeadBone::SetRigid(Engine::Rigidbody* rigid) {
    _rigid = rigid;
}

void FX_DeadBone::Awake() {
    // References set before Awake are kept; only missing ones are looked up on the object.
    if (!_hostFx) _hostFx = GetGameObject().GetComponent<Effect>();
    if (!_rigid) _rigid = GetGameObject().GetComponent<Engine::Rigidbody>();
}

void FX_DeadBone::StartDrop(const Engine::BigInt& rewardEXP) {
    _rewardEXP = rewardEXP;
    if (_rewardEXP == 0) return;
    if (BattleRegistry* registry = BattleRegistry::SharedOrNull()) registry->RegistExpBones(this);
}

void FX_DeadBone::WaitAndStartEatToPlayer() {
    // One handle holds either the wait or the flight, so asking again restarts the wait.
    if (_routine.IsRunning()) StopCoroutine(_routine);
    if (!GetGameObject().ActiveInHierarchy()) return;
    _routine = StartCoroutine(CO_WaitAndEat());
}

Engine::Routine FX_DeadBone::CO_WaitAndEat() {
    co_await Engine::WaitForSeconds(2.0);
    StartEatToPlayer();
}

void FX_DeadBone::StartEatToPlayer() {
    if (_rewardEXP == 0 || !GetGameObject().ActiveInHierarchy()) return;
    if (_routine.IsRunning()) StopCoroutine(_routine);
    _routine = StartCoroutine(CO_EatToPlayer());
}

Engine::Routine FX_DeadBone::CO_EatToPlayer() {
    // Physics must not move the bone while the flight places it.
    if (Engine::Rigidbody* rigid = _rigid.Get()) rigid->SetIsKinematic(true);
    _timer = 0.0f;
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 start = t.Position();
    _eatTimer = DropFlight::Duration(start);
    // Progress uses battle time, so the flight slows with the battle. A duration of zero skips the
    // loop and eats at once.
    while (_timer < _eatTimer) {
        co_await Engine::NextFrame();
        _timer += TimeManager::deltaTime();
        DropFlight::Place(t, start, _timer, _eatTimer);
    }
    Eat();
}

void FX_DeadBone::Eat() {
    if (Engine::Rigidbody* rigid = _rigid.Get()) {
        // Hands the body back to physics, undoing what the flight set.
        rigid->SetIsKinematic(false);
        rigid->ResetInertiaTensor();
    }
    // Credited before the host dies, so an OnDisable that follows finds nothing left to pay.
    CreditReward();
    if (Effect* host = _hostFx.Get()) host->Die();
}

void FX_DeadBone::CreditReward() {
    // Cleared first, so that a bone eaten twice credits once.
    const Engine::BigInt amount = _rewardEXP;
    _rewardEXP = 0;
    if (amount != 0) Common::UserData::AddExp(amount);
}

void FX_DeadBone::OnDisable() {
    // A short-lived effect carries the bone: a long flight would otherwise end with its life
    // and take the experience with it.
    if (!GetGameObject().IsDestroyPending()) CreditReward();
}

}  // namespace Dunvarra::Battle
