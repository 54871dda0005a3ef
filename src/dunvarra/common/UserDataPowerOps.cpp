// The stat, power and upgrade-limit operations of UserData: what each purchase and card level is
// worth in battle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/EconomySettings.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Common {

namespace {
using Engine::BigInt;
using Kelvaro::Statics::RemoteConfig;

// The setting times (level - 1) in 32-bit arithmetic that wraps on overflow, as the rule is stated.
std::int32_t PerLevel(std::int32_t setting, std::int32_t level) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(setting) *
                                     (static_cast<std::uint32_t>(level) - 1u));
}

int UpgradeLevel(E_UpgradeCategory category) {
    return UserData::Upgrade().GetLevel(category);
}

float PerUpgrade(E_UpgradeCategory category) {
    return category == E_UpgradeCategory::CritRate
               ? RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_CritRate)
               : RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_AtkSpd);
}

// The first level whose bonus, per * (level - 1) in single precision as the stat computes it,
// reaches `limit`; no limit for a step that adds nothing.
int LevelReaching(float per, float limit) {
    if (!(per > 0.0f)) return std::numeric_limits<int>::max();
    const double estimate = std::ceil(static_cast<double>(limit) / per);
    if (estimate >= std::numeric_limits<int>::max() - 2) return std::numeric_limits<int>::max();
    auto steps = static_cast<int>(std::max(0.0, estimate - 1.0));
    while (per * static_cast<float>(steps) < limit)
        ++steps;
    return steps + 1;
}

// The combined equip effect of the equipped weapons, in percent added to attack.
float EquippedWeaponsEffect() {
    float percent = 0.0f;
    for (const std::string& id : UserData::Weapon().EquipList())
        if (!id.empty()) percent += UserData::GetWeaponEquipEffect(id);
    return percent;
}

// Attacks a second of the player's first equipped weapon (its basic-attack cool-down); the
// player record's rate without one.
float PlayerAttacksPerSecond(float recordRate) {
    for (const std::string& id : UserData::Weapon().EquipList()) {
        if (id.empty()) continue;
        const auto* weapon = LocalDataManager::GetWeaponInfo(id);
        if (weapon != nullptr && weapon->BA_CoolTime > 0.0f) return 1.0f / weapon->BA_CoolTime;
    }
    return recordRate;
}

// Expected damage a second of a stat: attack, criticals and attack speed together.
BigInt DamagePerSecond(const Battle::UnitStat& stat) {
    const float critRate = std::clamp(stat.CritRate, 0.0f, 1.0f);
    const float critGain = Config::Battle_CritDmgMult_Base + stat.CritDmgRate_Add - 1.0f;
    const float perHit = 1.0f + critRate * std::max(0.0f, critGain);
    const float rate = std::max(0.0f, stat.AtkSpd) * (1.0f + std::max(0.0f, stat.AtkSpdRate_Add));
    return TorvinExtension::EstimateMultiply(stat.Attack, perHit * rate);
}
}  // namespace

int UserData::GetUpgradeMaxLevel(E_UpgradeCategory category) {
    switch (category) {
        case E_UpgradeCategory::CritRate:
            return LevelReaching(PerUpgrade(category), 1.0f);
        case E_UpgradeCategory::AtkSpd:
            if (const auto cap = EconomySettings::AtkSpdRateMax())
                return LevelReaching(PerUpgrade(category), *cap);
            return std::numeric_limits<int>::max();
        default:
            return std::numeric_limits<int>::max();
    }
}

bool UserData::IsUpgradeMaxed(E_UpgradeCategory category) {
    return UpgradeLevel(category) >= GetUpgradeMaxLevel(category);
}

Battle::UnitStat UserData::GetPlayerStat() {
    Battle::UnitStat stat;
    if (const auto* info = LocalDataManager::GetUnitInfo("Player")) {
        stat.AtkSpd = info->AtkSpd;
        stat.AtkRange = info->AtkRange;
        stat.BattleRange = info->BattleRange;
        stat.MoveSpeed = info->MoveSpeed;
    }
    const int level = Currency().Level();
    stat.Attack += PerLevel(RemoteConfig::GetInt(RemoteConfig::Stat_PerLv_Atk), level);
    stat.MaxHp += PerLevel(RemoteConfig::GetInt(RemoteConfig::Stat_PerLv_MaxHp), level);
    stat.Attack +=
        PerLevel(RemoteConfig::GetInt(RemoteConfig::Stat_PerUpg_Atk), UpgradeLevel(E_UpgradeCategory::Atk));
    stat.MaxHp +=
        PerLevel(RemoteConfig::GetInt(RemoteConfig::Stat_PerUpg_MaxHp), UpgradeLevel(E_UpgradeCategory::Hp));
    // The equip effects the weapon page shows ("+12 %" attack) act while the weapons are equipped.
    if (const float percent = EquippedWeaponsEffect(); percent > 0.0f)
        stat.Attack = TorvinExtension::EstimateMultiply(stat.Attack, 1.0f + percent / 100.0f);
    // A rate past 100 % would change nothing; a save with levels bought beyond it reads as 100 %.
    stat.CritRate = std::min(1.0f, RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_CritRate) *
                                       static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritRate) - 1.0));
    stat.CritDmgRate_Add = RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_CritDmg) *
                           static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritDmg) - 1.0);
    stat.AtkSpdRate_Add = RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_AtkSpd) *
                          static_cast<float>(UpgradeLevel(E_UpgradeCategory::AtkSpd) - 1.0);
    if (const auto cap = EconomySettings::AtkSpdRateMax())
        stat.AtkSpdRate_Add = std::min(stat.AtkSpdRate_Add, *cap);
    return stat;
}

float UserData::GetCritRate() {
    return static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritRate)) * 0.01f;
}

float UserData::GetCritDmgMult() {
    return 1.0f + static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritDmg)) * 0.05f;
}

BigInt UserData::GetSummonAttack(std::string_view summonId) {
    const auto* summon = LocalDataManager::GetSummonInfo(summonId);
    if (summon == nullptr) return 0;
    // Table numbers may carry a unit ("16.53A"); an unreadable one is logged and reads 0.
    const BigInt base = TorvinExtension::ToBigInt(summon->DPS);
    std::optional<SummonOwnInfo> owned;
    if (!CheckSummonCardExists(summonId, owned) || owned->Level <= 1) return base;
    return TorvinExtension::EstimateMultiply(
        base, static_cast<float>(EconomySettings::CardLevelFactor(owned->Level)));
}

float UserData::GetWeaponEquipEffect(std::string_view weaponId) {
    const auto* weapon = LocalDataManager::GetWeaponInfo(weaponId);
    if (weapon == nullptr) return 0.0f;
    std::optional<WeaponOwnInfo> owned;
    const int level = CheckWeaponCardExists(weaponId, owned) ? owned->Level : 1;
    return weapon->AtkRateAdd * static_cast<float>(EconomySettings::CardLevelFactor(level));
}

std::optional<Battle::UnitStat> UserData::GetSummonStat(std::string_view summonId) {
    std::optional<SummonOwnInfo> owned;
    if (!CheckSummonCardExists(summonId, owned)) {
        Engine::Log::Error(fmt::format("소유하지 않은 소환수를 참조하려 했습니다!!! : {}", summonId));
        return std::nullopt;
    }
    const auto* summon = LocalDataManager::GetSummonInfo(summonId);
    if (summon == nullptr) {
        Engine::Log::Error(fmt::format("존재하지 않은 소환수를 참조하려 했습니다!!! : {}", summonId));
        return std::nullopt;
    }
    const auto* unit = LocalDataManager::GetUnitInfo(summon->UnitId);
    if (unit == nullptr) return std::nullopt;
    Battle::UnitStat stat(*unit);
    // As the battle builds a summon: attack from its card, health ten times that.
    stat.Attack = GetSummonAttack(summonId);
    stat.MaxHp = TorvinExtension::EstimateMultiply(stat.Attack, 10.0f);
    return stat;
}

BigInt UserData::GetPowerByStat(const std::optional<Battle::UnitStat>& stat) {
    if (!stat) return 0;
    return DamagePerSecond(*stat) * stat->MaxHp;
}

BigInt UserData::GetSummonPower(std::string_view summonId) {
    return GetPowerByStat(GetSummonStat(summonId));
}

BigInt UserData::GetAllEquippedSummonPower() {
    BigInt power;
    for (const std::string& id : Summon().EquipList())
        if (!id.empty()) power += GetSummonPower(id);
    return power;
}

BigInt UserData::ComputeTotalPower() {
    return ComputeTotalPower(GetPlayerStat());
}

BigInt UserData::ComputeTotalPower(const Battle::UnitStat& playerStat) {
    // The team's expected damage a second times its health: doubling either doubles the power.
    Battle::UnitStat player = playerStat;
    player.AtkSpd = PlayerAttacksPerSecond(player.AtkSpd);
    BigInt damage = DamagePerSecond(player);
    BigInt health = player.MaxHp;
    for (const std::string& id : Summon().EquipList()) {
        if (id.empty()) continue;
        std::optional<SummonOwnInfo> owned;
        if (!CheckSummonCardExists(id, owned)) continue;  // an equipped id not owned fights with nothing
        if (const auto stat = GetSummonStat(id)) {
            damage += DamagePerSecond(*stat);
            health += stat->MaxHp;
        }
    }
    return damage * health;
}

}  // namespace Dunvarra::Common
