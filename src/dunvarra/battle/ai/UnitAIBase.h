#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Unit;

/// Decides every frame whom a unit aims at, where it walks and when it attacks. Owns the attack
/// cooldown, the periodic target search and the rest timer that suspends movement decisions; all
/// on battle time.
class UnitAIBase : public Common::BehaviourBase {
public:
    /// Cooldown 1 / AtkSpd of the unit's current stat (999999 when 0), no spread, search every 1 s.
    virtual void InitAI(Unit* unit);
    /// Once; later calls change nothing.
    virtual void InitAI(Unit* unit, float basicAttackCoolTime, float basicAttackCoolTime_RandomRate,
                        float findEnemyIntervalTime);
    /// Restarts the attack cooldown (with its spread) and the search.
    virtual void ResetAI();
    /// Run by the unit every frame while it lives.
    virtual void UpdateAI_Alive();
    virtual void DoBasicAttackAI();
    virtual void FireSingleBasicAttackBullet() {}
    virtual void FireSingleSkillBullet(int /*bulletIndex*/) {}
    virtual void DieAI() {}
    virtual void UpdateAimingTarget() {}

    void RestAI(float time);
    /// Stops resting and fires the rest alarm.
    void StopRest();

    float BattleRange_OffsetZ() const { return _battleRange_OffsetZ; }
    /// Editor-set: added to an enemy's stop and attack ranges.
    void SetBattleRange_OffsetZ(float offset) { _battleRange_OffsetZ = offset; }
    Unit* HostUnit() const { return _hostUnit.Get(); }
    Unit* CurAimingTarget() const { return _curAimingTarget.Get(); }
    void SetCurAimingTarget(Unit* target);
    bool IsResting() const { return !_restAITimer.TimeOver(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsBasicAttackReady() const { return _basicAttackTimer.TimeOver(); }
    float BasicAttackCoolTime() const { return _basicAttackCoolTime; }
    /// The length of the last basic-attack cool-down started.
    float LastBasicAttackCoolDown() const { return _basicAttackTimer.AlarmTime(); }

protected:
    /// cool x random(1 - rate, 1 + rate).
    float RandomizedCoolTime() const;

    bool _isInitialized = false;
    float _battleRange_OffsetZ = 0.0f;
    Engine::Ref<Unit> _hostUnit;
    Engine::Ref<Unit> _curAimingTarget;
    Common::GameTimer _basicAttackTimer;
    float _basicAttackCoolTime = 1.0f;
    float _basicAttackCoolTime_RandomRate = 0.0f;
    Common::GameTimer _findEnemyTimer;
    float _findEnemyIntervalTime = 0.8f;
    Common::GameTimer _restAITimer;
};

}  // namespace Dunvarra::Battle
