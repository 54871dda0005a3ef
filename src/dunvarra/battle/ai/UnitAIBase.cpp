/*
 * Keeps the timers and the target that the unit AIs build on. InitAI sets the timers up once,
 * ResetAI starts them, and UpdateAI_Alive advances them on battle time. Derived classes supply
 * UpdateAimingTarget, which both the search alarm and the update call.
 */
#include "dunvarra/battle/ai/UnitAIBase.h"

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

void UnitAIBase::InitAI(Unit* unit) {
    const float coolTime = unit != nullptr ? unit->BasicAttackCoolTime() : 999999.0f;
    InitAI(unit, coolTime, 0.0f, 1.0f);
}

void UnitAIBase::InitAI(Unit* unit, float basicAttackCoolTime, float basicAttackCoolTime_RandomRate,
                        float findEnemyIntervalTime) {
    // A second pass would add another search listener and make each alarm search twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _hostUnit = unit;
    _basicAttackCoolTime = basicAttackCoolTime;
    _basicAttackCoolTime_RandomRate = basicAttackCoolTime_RandomRate;
    _findEnemyIntervalTime = findEnemyIntervalTime;
    _basicAttackTimer.SetRepeat(false);
    _findEnemyTimer.SetRepeat(true);
    _findEnemyTimer.AddAlarmListener([this] { UpdateAimingTarget(); });
    _restAITimer.SetRepeat(false);
}

float UnitAIBase::RandomizedCoolTime() const {
    const float rate = _basicAttackCoolTime_RandomRate;
    // A cooldown of 2 with a rate of 0.25 gives a value from 1.5 to 2.5; a rate of 0 gives exactly
    // 2.
    return _basicAttackCoolTime * Engine::Random::Range(1.0f - rate, 1.0f + rate);
}

void UnitAIBase::ResetAI() {
    // The first attack after a reset waits a full cooldown.
    _basicAttackTimer.StartTimer(RandomizedCoolTime());
    _findEnemyTimer.StartTimer(_findEnemyIntervalTime);
}

void UnitAIBase::UpdateAI_Alive() {
    const float deltaTime = TimeManager::deltaTime();
    _basicAttackTimer.ElapsedTime(deltaTime);
    _findEnemyTimer.ElapsedTime(deltaTime);
    // A rest runs down only through this update, so it lasts until enough battle time has passed
    // here or StopRest is called.
    _restAITimer.ElapsedTime(deltaTime);
    Unit* host = _hostUnit.Get();
    Unit* target = _curAimingTarget.Get();
    if (host != nullptr && host->State_LookAimingEnemy && target != nullptr)
        host->SetLookVector(target->GetTransform().Position() - GetTransform().Position());
    // Without a target the search runs each frame instead of waiting for the alarm, except during
    // a rest.
    if (!IsResting() && target == nullptr) UpdateAimingTarget();
}

void UnitAIBase::DoBasicAttackAI() {
    // While resting, the attack cooldown is left as it is.
    if (!IsResting()) _basicAttackTimer.StartTimer(RandomizedCoolTime());
}

void UnitAIBase::RestAI(float time) {
    // A rest without length would never end.
    if (time <= 0.0f) return;
    _restAITimer.StartTimer(time);
}

void UnitAIBase::StopRest() {
    _restAITimer.StopAndInvoke();
}

void UnitAIBase::SetCurAimingTarget(Unit* target) {
    _curAimingTarget = target;
}

}  // namespace Dunvarra::Battle
