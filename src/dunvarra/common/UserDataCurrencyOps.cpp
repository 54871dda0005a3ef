// The currency, experience, stat-upgrade and stat operations of UserData.
#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserDataToasts.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Common {

namespace {
using Engine::BigInt;
using Kelvaro::Statics::RemoteConfig;

// Spends from one currency: refuses amounts that are not positive, then checks, then pays.
bool Use(const BigInt& amount, bool popup, const char* refusal, bool (*enough)(const BigInt&, bool),
         const BigInt& (UserData_Currency::*get)() const, void (UserData_Currency::*set)(BigInt)) {
    if (amount.Sign() <= 0) {
        Engine::Log::Error(refusal);
        return false;
    }
    if (!enough(amount, popup)) return false;
    UserData_Currency& currency = UserData::Currency();
    (currency.*set)((currency.*get)() - amount);
    return true;
}

bool Enough(const BigInt& have, const BigInt& amount, bool popup, const char* localeKey,
            E_ItemType itemType) {
    if (have >= amount) return true;
    if (popup) UserDataToasts::NotEnough(localeKey, itemType);
    return false;
}

// The setting times (level - 1) in 32-bit arithmetic that wraps on overflow, as the rule is stated.
std::int32_t PerLevel(std::int32_t setting, std::int32_t level) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(setting) *
                                     (static_cast<std::uint32_t>(level) - 1u));
}

int UpgradeLevel(E_UpgradeCategory category) {
    return UserData::Upgrade().GetLevel(category);
}
}  // namespace

bool UserData::CheckGoldEnough(const BigInt& amount, bool popup) {
    return Enough(Currency().Gold(), amount, popup, "NOT_ENOUGH_GOLD", E_ItemType::GOLD);
}

void UserData::AddGold(const BigInt& amount, bool /*isShowAbsorbFX*/) {
    if (amount.Sign() <= 0) {
        Engine::Log::Error("[AddGold] 0보다 작은 양의 골드를 추가하려 합니다!!");
        return;
    }
    Currency().SetGold(Currency().Gold() + amount);
}

bool UserData::UseGold(const BigInt& amount, bool popup) {
    return Use(amount, popup, "[UseGold] 0보다 작은 양의 골드를 사용하려 합니다!!", CheckGoldEnough,
               &UserData_Currency::Gold, &UserData_Currency::SetGold);
}

bool UserData::CheckGemEnough(const BigInt& amount, bool popup) {
    return Enough(Currency().Gem(), amount, popup, "NOT_ENOUGH_GEM", E_ItemType::GEM);
}

void UserData::AddGem(const BigInt& amount) {
    if (amount.Sign() <= 0) {
        Engine::Log::Error("[AddGold] 0보다 작은 양의 보석을 추가하려 합니다!!");
        return;
    }
    Currency().SetGem(Currency().Gem() + amount);
}

bool UserData::UseGem(const BigInt& amount, bool popup) {
    return Use(amount, popup, "[UseGold] 0보다 작은 양의 보석을 사용하려 합니다!!", CheckGemEnough,
               &UserData_Currency::Gem, &UserData_Currency::SetGem);
}

void UserData::AddExp(const BigInt& amount) {
    if (amount.Sign() <= 0) {
        Engine::Log::Error("[AddGold] 0보다 작은 양의 경험치를 추가하려 합니다!!");
        return;
    }
    Currency().SetExp_Acc(Currency().Exp_Acc() + amount);
}

void UserData::LevelUp(int amount) {
    UserData_Currency& currency = Currency();
    currency.SetExp_Acc(LocalDataManager::GetLevelUpRequireExp_Acc_Player(currency.Level() + amount + 1));
}

int UserData::GetCurLevel(E_UpgradeCategory category) {
    return UpgradeLevel(category);
}

BigInt UserData::GetUpgradeCost(E_UpgradeCategory category) {
    const char* graph = PriceGraphOf(category);
    if (graph == nullptr) {
        Engine::Log::Error(
            fmt::format("업그레이드 카테고리 값이 잘못되었습니다!! category={0}", ToString(category)));
        return 999999;
    }
    return LocalDataManager::SamplePowGraph(graph, UpgradeLevel(category));
}

bool UserData::TryUpgradeStat(E_UpgradeCategory category, bool showErrorToastPopup) {
    if (category == E_UpgradeCategory::None) {
        Engine::Log::Error("업그레이드 카테고리 선택하지 않음!!");
        return false;
    }
    if (!UseGold(GetUpgradeCost(category), showErrorToastPopup)) return false;
    Upgrade().LevelUp(category);
    UpdateTotalPower();
    Save(E_UserDataType::Upgrade);
    // The gold paid is saved with the level bought; otherwise a restart would refund it.
    Save(E_UserDataType::Currency);
    return true;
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
    stat.CritRate = RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_CritRate) *
                    static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritRate) - 1.0);
    stat.CritDmgRate_Add = RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_CritDmg) *
                           static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritDmg) - 1.0);
    stat.AtkSpdRate_Add = RemoteConfig::GetFloat(RemoteConfig::Stat_PerUpg_AtkSpd) *
                          static_cast<float>(UpgradeLevel(E_UpgradeCategory::AtkSpd) - 1.0);
    return stat;
}

float UserData::GetCritRate() {
    return static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritRate)) * 0.01f;
}

float UserData::GetCritDmgMult() {
    return 1.0f + static_cast<float>(UpgradeLevel(E_UpgradeCategory::CritDmg)) * 0.05f;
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
    return Battle::UnitStat(*unit);
}

int UserData::GetPowerByStat(const std::optional<Battle::UnitStat>& stat) {
    return stat ? 1000 : 0;
}

int UserData::GetSummonPower(std::string_view summonId) {
    return GetPowerByStat(GetSummonStat(summonId));
}

int UserData::GetAllEquippedSummonPower() {
    long long power = 0;
    for (const std::string& id : Summon().EquipList())
        if (!id.empty()) power += GetSummonPower(id);
    return static_cast<int>(std::min<long long>(power, std::numeric_limits<int>::max()));
}

}  // namespace Dunvarra::Common
