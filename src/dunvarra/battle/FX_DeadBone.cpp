/*
 * Holds a bone's experience until it is sent to the player, at once or after a two-second wait.
 * StartDrop registers a rewarded bone with the battle manager, and both ways of sending end in
 * StartEatToPlayer.
 */
#include "dunvarra/battle/FX_DeadBone.h"

#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"

namespace Dunvarra::Battle {

namespace {
// On the bone's own object, so a bone taken back by its pool meanwhile is never eaten.
Engine::Routine CO_WaitAndEat(FX_DeadBone* bone) {
    co_await Engine::WaitForSeconds(2.0);
    bone->StartEatToPlayer();
}
}  // namespace

void FX_DeadBone::StartDrop(const Engine::BigInt& rewardEXP) {
    _rewardEXP = rewardEXP;
    if (_rewardEXP == 0) return;
    if (BattleManager* manager = BattleManager::Shared()) manager->RegistExpBones(this);
}

void FX_DeadBone::StartEatToPlayer() {
    // A nonzero reward marks the bone as still uncredited; zeroing it before AddExp keeps a second
    // call from paying again.
    if (_rewardEXP == 0) return;
    const Engine::BigInt amount = _rewardEXP;
    _rewardEXP = 0;
    Common::UserData::AddExp(amount);
    if (Effect* host = GetGameObject().GetComponent<Effect>()) host->Die();
}

void FX_DeadBone::WaitAndStartEatToPlayer() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // A repeated call restarts the two seconds instead of running two waits.
    StopAllCoroutines();
    StartCoroutine(CO_WaitAndEat(this));
}

}  // namespace Dunvarra::Battle
