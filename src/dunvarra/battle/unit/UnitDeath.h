#pragma once

#include <string_view>

#include "dunvarra/common/GameTimer.h"
#include "engine/BigInt.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

class Unit;
class DropItem_Gold;
class DropItem_Weapon;

/// A unit's death and what it leaves: the death state, the fall back and dead look, the gold
/// pieces, bones and experience of a dying enemy, the wait before the pool takes it back, the
/// weapon drops at its hip, and necromancy (a dead enemy rising as an ally). Owned by its Unit;
/// runs on battle time.
class UnitDeath {
public:
    explicit UnitDeath(Unit& unit) : _unit(unit) {}
    UnitDeath(const UnitDeath&) = delete;
    UnitDeath& operator=(const UnitDeath&) = delete;

    /// Once per unit object: the release and the necromancy end by themselves.
    void Init();
    /// Every spawn: no release or necromancy pending.
    void StopTimers();
    /// The necromancy's clock, while the unit lives.
    void UpdateNecromancing(float deltaTime) { _necroGuage.ElapsedTime(deltaTime); }
    /// The release's clock, once the unit is dead.
    void UpdateRelease(float deltaTime) { _objectReleaseTimer.ElapsedTime(deltaTime); }

    /// A plain unit's death: the die state, then its AI's.
    void Die();
    void DieImmediately();
    /// A plain unit's consequences: fall back, dead look, gold and experience.
    void DeadProc();
    void WaitAndRelease(float waitTime);
    DropItem_Gold* CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& offset);
    DropItem_Weapon* CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& offset);

    void StartNecromancing();
    void StopNecromancing();
    void Necromance();
    bool IsNecromanced() const { return _isNecromanced; }

private:
    void PayGoldOnDeath();
    static Engine::Vector3 RandomDropOffset();
    Engine::Vector3 HipPosition() const;

    Unit& _unit;
    Common::GameTimer _objectReleaseTimer;
    // Stands in for the necromancy gauge of the HUD until that exists: completes after its time.
    Common::GameTimer _necroGuage;
    bool _isNecromanced = false;
};

}  // namespace Dunvarra::Battle
