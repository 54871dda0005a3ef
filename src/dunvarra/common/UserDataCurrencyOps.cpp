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
    // Zero is refused as well as negative amounts. A negative one would pass the balance check and
    // raise the balance: 100 - (-5) is 105.
    if (amount.Sign() <= 0) {
        Engine::Log::Error(refusal);
        return false;
    }
    // The check shows its own toast when popup is true, so a failed payment needs no further
    // message here and leaves the balance as it was.
    if (!enough(amount, popup)) return false;
    UserData_Currency& currency = UserData::Currency();
    (currency.*set)((currency.*get)() - amount);
    return true;
}

// An exact match is enough: with 100 held, a price of 100 passes and leaves 0 after payment. With
// popup false a shortage is reported only through the return value.
bool Enough(const BigInt& have, const BigInt& amount, bool popup, const char* localeKey,
            E_ItemType itemType) {
    if (have >= amount) return true;
    if (popup) UserDataToasts::NotEnough(localeKey, itemType);
    return false;
}

int UpgradeLevel(E_UpgradeCategory category) {
    return UserData::Upgrade().GetLevel(category);
}
}  // namespace

// UseGold passes this function to Use as a pointer, so its parameters must keep matching the
// enough parameter there.
bool UserData::CheckGoldEnough(const BigInt& amount, bool popup) {
    return Enough(Currency().Gold(), amount, popup, "NOT_ENOUGH_GOLD", E_ItemType::GOLD);
}

// The second parameter is unnamed and has no effect on the result. A refused amount is only
// logged, since the caller gets no return value.
void UserData::AddGold(const BigInt& amount, bool /*isShowAbsorbFX*/) {
    // Zero counts as an error too, so a caller with nothing to grant should not call this.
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
    const int before = Currency().Level();
    Currency().SetExp_Acc(Currency().Exp_Acc() + amount);
    if (Currency().Level() != before) UpdateTotalPower();
}

void UserData::LevelUp(int amount) {
    UserData_Currency& currency = Currency();
    const int before = currency.Level();
    currency.SetExp_Acc(LocalDataManager::GetLevelUpRequireExp_Acc_Player(currency.Level() + amount + 1));
    if (currency.Level() != before) UpdateTotalPower();
}

int UserData::GetCurLevel(E_UpgradeCategory category) {
    return UpgradeLevel(category);
}

BigInt UserData::GetLevelUpCost() {
    // The level price keeps the critical-rate price curve, read at the player's level, so buying a
    // level leaves the critical-rate upgrade's own level alone.
    return LocalDataManager::SamplePowGraph("PG_UPG_CRITRATE", Currency().Level());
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
    // A stat at its maximum sells nothing: no gold is taken for a level that would change nothing.
    if (IsUpgradeMaxed(category)) return false;
    if (!UseGold(GetUpgradeCost(category), showErrorToastPopup)) return false;
    Upgrade().LevelUp(category);
    UpdateTotalPower();
    Save(E_UserDataType::Upgrade);
    // The gold paid is saved with the level bought; otherwise a restart would refund it.
    Save(E_UserDataType::Currency);
    return true;
}

}  // namespace Dunvarra::Common
