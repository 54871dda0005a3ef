#include "dunvarra/battle/unit/UnitHealth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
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

const Engine::BigInt& TenThousand() {
    static const Engine::BigInt value = 10000;
    return value;
}

/// mult x 10000 cut the way EstimateMultiply cuts it (saturating, NaN as 0).
std::int32_t FactorInTenThousandths(float mult) {
    const float scaled = mult * 10000.0f;
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (scaled <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

/// The factor as a big integer, from a small memo of the factors met so far: a battle has only a
/// few (one per bullet kind and critical bonus), and building one would allocate on every hit.
const Engine::BigInt& FactorAsBigInt(std::int32_t factor) {
    constexpr std::size_t Size = 32;
    static std::array<std::pair<std::int32_t, Engine::BigInt>, Size> memo;
    static std::size_t used = 0;
    static std::size_t next = 0;
    for (std::size_t i = 0; i < used; ++i)
        if (memo[i].first == factor) return memo[i].second;
    auto& slot = memo[next];
    slot.first = factor;
    slot.second = factor;
    next = (next + 1) % Size;
    used = std::min(used + 1, Size);
    return slot.second;
}

// The HUD's managers, or null without a battle or a HUD (a unit tested on its own).
BattleUIMain* Hud() {
    return BattleManager::Exists() ? BattleManager::Shared()->BattleUIMain() : nullptr;
}
}  // namespace

void UnitHealth::Init() {
    _damagedMaterialTimer.SetRepeat(false);
    _damagedMaterialTimer.AddAlarmListener([this] {
        if (CharacterSkin* skin = _unit.Skin()) skin->ResetAllMaterials();
    });
}

void UnitHealth::Damaged(Bullet* hitBullet) {
    if (!_unit.IsAlive() || hitBullet == nullptr) return;
    const UnitStat& snapshot = hitBullet->StatSnapshot();
    float mult = 1.0f;
    if (hitBullet->IsCrit()) mult = Config::Battle_CritDmgMult_Base + snapshot.CritDmgRate_Add;
    const Kelvaro::Statics::BulletInfo* info = hitBullet->Info();
    mult *= info != nullptr ? info->DamageMult : 1.0f;
    // The rounding of EstimateMultiply (the factor cut to ten-thousandths, the product truncated),
    // computed in reused numbers: a crowded stage lands hundreds of hits a second.
    _damageTemp = snapshot.Attack;
    _damageTemp *= FactorAsBigInt(FactorInTenThousandths(mult));
    _damageTemp /= TenThousand();
    BattleRegistry* registry = BattleRegistry::Shared();
    Unit* attacker = registry != nullptr ? registry->GetUnitByHash(hitBullet->HostUnitHash()) : nullptr;
    Damaged(_damageTemp, hitBullet->IsCrit(), attacker);
}

void UnitHealth::Damaged(const Engine::BigInt& finalDamage, bool isCrit, Unit* hostUnit) {
    _hpTemp = _hp;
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
        _hp = 0;
        if (_unit.IsAlive()) _unit.Die();
        return;
    }
    _hp = hp > _unit.Stat().MaxHp ? _unit.Stat().MaxHp : hp;
}

}  // namespace Dunvarra::Battle
