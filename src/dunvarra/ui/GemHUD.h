#pragma once

#include "dunvarra/ui/CurrencyCounter.h"

namespace Dunvarra::UserCurrency {

/// The gem counter.
class GemHUD : public CurrencyCounter {
public:
    GemHUD() : CurrencyCounter(Common::E_ItemType::GEM) {}
};

}  // namespace Dunvarra::UserCurrency
