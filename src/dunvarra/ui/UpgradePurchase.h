#pragma once

#include "dunvarra/common/E_UpgradeCategory.h"
#include "engine/BigInt.h"

namespace Dunvarra::UI {

/// Buys many levels of a stat upgrade in one purchase. The prices of the levels already priced are
/// kept as running totals per stat (the tables fix them for the run), so finding how many of a
/// count the gold affords is a binary search; pricing levels not yet known is limited per call,
/// which keeps one call's work bounded whatever the count.
class UpgradePurchase {
public:
    /// At most this many new level prices are read per call.
    static constexpr int MaxNewPricesPerCall = 256;

    /// How many of the `count` levels after `fromLevel` `gold` pays for (as far as they are priced),
    /// and their total price in `totalCost`.
    static int Affordable(Common::E_UpgradeCategory category, int fromLevel, int count,
                          const Engine::BigInt& gold, Engine::BigInt& totalCost);

    /// Buys up to `count` levels of `category` with the player's gold: one gold spend, one level
    /// change, one save of each section. The levels bought (0 buys nothing and costs nothing).
    static int TryUpgradeStatMany(Common::E_UpgradeCategory category, int count);

    /// Level prices read from the tables since the start (or the last Reset): shows the bound.
    static long long PricesRead();

    /// Forgets every kept price (the tables changed).
    static void Reset();
};

}  // namespace Dunvarra::UI
