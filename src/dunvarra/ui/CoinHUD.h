#pragma once

#include "dunvarra/ui/CurrencyCounter.h"

namespace Dunvarra::UserCurrency {

/// The gold counter.
class CoinHUD : public CurrencyCounter {
public:
    CoinHUD() : CurrencyCounter(Common::E_ItemType::GOLD) {}
};

}  // namespace Dunvarra::UserCurrency
