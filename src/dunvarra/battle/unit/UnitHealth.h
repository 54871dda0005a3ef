#pragma once

#include "dunvarra/common/GameTimer.h"
#include "engine/BigInt.h"

namespace Dunvarra::Battle {

class Unit;
class Bullet;

/// A unit's health and the damage path: a bullet's hit turned into damage with the bullet's stat
/// snapshot, health lowered or healed within [0, MaxHp], the hit's flash, the damage number and
/// the health bar. Reaching 0 while alive kills the unit. Owned by its Unit; runs on battle time.
class UnitHealth {
public:
    explicit UnitHealth(Unit& unit) : _unit(unit) {}
    UnitHealth(const UnitHealth&) = delete;
    UnitHealth& operator=(const UnitHealth&) = delete;

    /// Once per unit object: the flash ends by itself.
    void Init();
    /// Every spawn: no flash left over.
    void StopFlash() { _damagedMaterialTimer.Stop(); }
    /// The flash's clock, while the unit lives.
    void UpdateFlash(float deltaTime) { _damagedMaterialTimer.ElapsedTime(deltaTime); }

    const Engine::BigInt& Hp() const { return _hp; }
    /// Clamped to [0, MaxHp]; reaching 0 while alive kills the unit.
    void SetHp(const Engine::BigInt& hp);
    /// Damage from a bullet's stat snapshot and record; only while alive.
    void Damaged(Bullet* hitBullet);
    /// Lowers health (also when dead) and shows the hit.
    void Damaged(const Engine::BigInt& finalDamage, bool isCrit, Unit* hostUnit);
    void Heal(const Engine::BigInt& amount);
    void Heal_FullHp();
    void RefillFullHp();
    void ShowHpBar(float turnOffTime);
    void HideHpBar();

private:
    Unit& _unit;
    Engine::BigInt _hp = 999;
    Common::GameTimer _damagedMaterialTimer;
    // Reused by every hit so that damage takes no allocation once the numbers have grown.
    Engine::BigInt _damageTemp;
    Engine::BigInt _hpTemp;
};

}  // namespace Dunvarra::Battle
