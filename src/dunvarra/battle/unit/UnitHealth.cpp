/*
 * Applies damage and healing to a unit and shows the outcome on its model and the HUD. A bullet's
 * hit is first worked out as a number and then takes the same path as direct damage. That path,
 * healing and refilling end in SetHp, which clamps the value and starts the death. Init has to run
 * once before the first hit, or nothing puts the materials back after a flash.
 */
#include "dunvarra/battle/unit/UnitHealth.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleHPBarManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/LocalDataManager.h"
#include "kelvaro/statics/BulletInfo.h"

namespace Dunvarra::Battle {

namespace {

// The HUD's managers, or null without a battle or a HUD (a unit tested on its own).
BattleUIMain* Hud() {
    return BattleManager::Exists() ? BattleManager::Shared()->BattleUIMain() : nullptr;
}
}  // namespace

void UnitHealth::Init() {
    // One shot per start: the alarm restores the materials once and then waits for the next hit to
    // start the timer.
    _damagedMaterialTimer.SetRepeat(false);
    _damagedMaterialTimer.AddAlarmListener([this] {
        if (CharacterSkin* skin = _unit.Skin()) skin->ResetAllMaterials();
    });
}

void UnitHealth::Damaged(Bullet* hitBullet) {
    if (!_unit.IsAlive() || hitBullet == nullptr) return;
    const UnitStat& snapshot = hitBullet->StatSnapshot();
    float mult = 1.0f;
    // The bonus is added to the base, not multiplied with it: if the base were 1.5, a
    // CritDmgRate_Add of 0.25 would give 1.75, and a record's DamageMult of 2 would then make it
    // 3.5.
    if (hitBullet->IsCrit()) mult = Config::Battle_CritDmgMult_Base + snapshot.CritDmgRate_Add;
    const Kelvaro::Statics::BulletInfo* info = hitBullet->Info();
    mult *= info != nullptr ? info->DamageMult : 1.0f;
    // In a reused number: a crowded stage lands hundreds of hits a second.
    TorvinExtension::EstimateMultiplyInto(snapshot.Attack, mult, _damageTemp);
    BattleRegistry* registry = BattleRegistry::Shared();
    // The shooter may no longer be found by the time its bullet lands; the damage still applies,
    // with a null attacker.
    Unit* attacker = registry != nullptr ? registry->GetUnitByHash(hitBullet->HostUnitHash()) : nullptr;
    Damaged(_damageTemp, hitBullet->IsCrit(), attacker);
}

void UnitHealth::Damaged(const Engine::BigInt& finalDamage, bool isCrit, Unit* hostUnit) {
    _hpTemp = _hp;
    // This may fall below zero, which SetHp handles: 30 health minus 50 damage gives -20, stored
    // as 0.
    _hpTemp -= finalDamage;
    SetHp(_hpTemp);
    // The flash is for the living: on the killing blow it would cover the dead look for good, as
    // a dead unit's flash timer no longer runs.
    if (_unit.IsAlive()) {
        if (CharacterSkin* skin = _unit.Skin()) {
            const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
            if (config != nullptr && config->UnitDamagedMaterial)
                skin->SetMaterialToAllRenderers(config->UnitDamagedMaterial);
        }
        _damagedMaterialTimer.StartTimer(0.1f);
    }
    if (_unit.IsShowHpBar) ShowHpBar(2.0f);
    BattleUIMain* hud = Hud();
    // The number gets the full damage, not the health really lost: 50 against 30 health left is
    // passed as 50.
    if (BattleDmgFontManager* numbers = hud != nullptr ? hud->DmgFontManager() : nullptr)
        numbers->ShowDmgFont(&_unit, hostUnit, finalDamage, _unit.IsPlayer(), isCrit);
}

void UnitHealth::Heal(const Engine::BigInt& amount) {
    _hpTemp = _hp;
    _hpTemp += amount;
    SetHp(_hpTemp);
    if (_unit.IsShowHpBar) ShowHpBar(2.0f);
}

void UnitHealth::Heal_FullHp() {
    // Adding the maximum is enough because SetHp cuts the sum: 40 of 100 becomes 140, then 100.
    // Unlike RefillFullHp, this also brings up the health bar.
    Heal(_unit.Stat().MaxHp);
}

void UnitHealth::RefillFullHp() {
    SetHp(_unit.Stat().MaxHp);
}

void UnitHealth::ShowHpBar(float turnOffTime) {
    BattleUIMain* hud = Hud();
    if (BattleHPBarManager* bars = hud != nullptr ? hud->HpBarManager() : nullptr)
        bars->ShowHPGuage(&_unit, turnOffTime);
}

void UnitHealth::HideHpBar() {
    BattleUIMain* hud = Hud();
    if (BattleHPBarManager* bars = hud != nullptr ? hud->HpBarManager() : nullptr)
        bars->TryUnRegistHPGuage(_unit.Hash());
}

void UnitHealth::SetHp(const Engine::BigInt& hp) {
    if (hp.Sign() <= 0) {
        // Health is zeroed before Die so that whatever runs on death already reads 0. The alive
        // test keeps further hits on a dead unit from calling Die again.
        _hp = 0;
        if (_unit.IsAlive()) _unit.Die();
        return;
    }
    _hp = hp > _unit.Stat().MaxHp ? _unit.Stat().MaxHp : hp;
}

}  // namespace Dunvarra::Battle
