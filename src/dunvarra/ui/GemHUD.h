#pragma once

#include "dunvarra/ui/CurrencyCounter.h"

namespace Dunvarra::UserCurrency {

/// The gem counter.
class GemHUD : public CurrencyCounter {
protected:
    const Engine::BigInt& CurrentAmount() const override;
    Common::UserData::MyBigIntEvent& ChangedEvent() const override;
    std::vector<Engine::Ref<CurrencyCounter>>& HudList() const override;
    Engine::ListenerId& ChangeListener() const override;
};

}  // namespace Dunvarra::UserCurrency
