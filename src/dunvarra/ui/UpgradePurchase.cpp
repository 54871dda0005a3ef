#include "dunvarra/ui/UpgradePurchase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "engine/FacadeReset.h"
#include "engine/io/Log.h"

namespace Dunvarra::UI {

namespace {
using Common::E_UpgradeCategory;
using Engine::BigInt;

// Past this many levels behind the current one the kept totals start again at the current level,
// so they never grow with a long game.
constexpr int MaxKeptBehind = 4096;

// Running totals of the prices from `fromLevel` on: total[i] is the price of the i levels
// fromLevel .. fromLevel + i - 1. `ended` once a level has no sound price (a gap in the tables).
struct PriceTotals {
    int fromLevel = 0;
    std::vector<BigInt> total;
    bool ended = false;
};

struct State {
    std::array<PriceTotals, 6> totals;
    long long pricesRead = 0;
};

State& S() {
    static State state;
    return state;
}

const Engine::FacadeReset::Registrar purchaseReset{"UpgradePurchase", Engine::FacadeReset::GameOrder,
                                                   [] { UpgradePurchase::Reset(); }};

// The totals kept for `category`, reaching at least `fromLevel`'s offset, extended by at most
// MaxNewPricesPerCall prices towards `fromLevel` + `count`.
PriceTotals& TotalsFor(E_UpgradeCategory category, int fromLevel, int count) {
    PriceTotals& kept = S().totals[static_cast<std::size_t>(category)];
    if (kept.total.empty() || fromLevel < kept.fromLevel || fromLevel - kept.fromLevel > MaxKeptBehind ||
        fromLevel - kept.fromLevel >= static_cast<int>(kept.total.size())) {
        kept = PriceTotals{fromLevel, {BigInt(0)}, false};
    }
    const long long wanted = static_cast<long long>(fromLevel - kept.fromLevel) + count;
    const char* graph = Common::PriceGraphOf(category);
    for (int added = 0; added < UpgradePurchase::MaxNewPricesPerCall && !kept.ended &&
                        static_cast<long long>(kept.total.size()) - 1 < wanted;
         ++added) {
        const int level = kept.fromLevel + static_cast<int>(kept.total.size()) - 1;
        BigInt price = Common::LocalDataManager::SamplePowGraph(graph, level);
        ++S().pricesRead;
        // A level the tables price at nothing is a gap, not a gift: buying stops before it.
        if (price.Sign() <= 0) {
            Engine::Log::Error("[UpgradePurchase] the price of a level is not positive; buying stops there");
            kept.ended = true;
            break;
        }
        price += kept.total.back();
        kept.total.push_back(std::move(price));
    }
    return kept;
}
}  // namespace

int UpgradePurchase::Affordable(E_UpgradeCategory category, int fromLevel, int count, const BigInt& gold,
                                BigInt& totalCost) {
    totalCost = 0;
    if (Common::PriceGraphOf(category) == nullptr || count <= 0 || fromLevel <= 0) return 0;
    const PriceTotals& kept = TotalsFor(category, fromLevel, count);
    const auto offset = static_cast<std::size_t>(fromLevel - kept.fromLevel);
    const BigInt& before = kept.total[offset];
    // The largest k with total[offset + k] - total[offset] <= gold: prices are positive, so the
    // totals rise and a binary search finds it.
    std::size_t low = 0;
    std::size_t high = std::min<std::size_t>(static_cast<std::size_t>(count), kept.total.size() - 1 - offset);
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (kept.total[offset + middle] - before <= gold)
            low = middle;
        else
            high = middle - 1;
    }
    totalCost = kept.total[offset + low] - before;
    return static_cast<int>(low);
}

int UpgradePurchase::TryUpgradeStatMany(E_UpgradeCategory category, int count) {
    if (category == E_UpgradeCategory::None) {
        Engine::Log::Error("업그레이드 카테고리 선택하지 않음!!");
        return 0;
    }
    const int level = Common::UserData::GetCurLevel(category);
    // Levels past the stat's maximum would change nothing; they are not sold.
    const long long room = static_cast<long long>(Common::UserData::GetUpgradeMaxLevel(category)) - level;
    count = static_cast<int>(std::min<long long>(count, std::max(0LL, room)));
    BigInt cost;
    const int levels = Affordable(category, level, count, Common::UserData::Currency().Gold(), cost);
    if (levels <= 0 || !Common::UserData::UseGold(cost, false)) return 0;
    Common::UserData::Upgrade().SetLevel(category, level + levels);
    Common::UserData::UpdateTotalPower();
    Common::UserData::Save(Common::UserData::E_UserDataType::Upgrade);
    // The gold paid is saved with the levels bought; otherwise a restart would refund it.
    Common::UserData::Save(Common::UserData::E_UserDataType::Currency);
    return levels;
}

long long UpgradePurchase::PricesRead() {
    return S().pricesRead;
}

void UpgradePurchase::Reset() {
    S() = State{};
}

}  // namespace Dunvarra::UI
