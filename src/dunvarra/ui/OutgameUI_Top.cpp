/*
 * Starts the gold and gem counters from the saved currency and lends them to the battle through
 * BattleCurrencyHelper while the bar is enabled. Bind and OnEnable both make the offer, so it
 * works whichever comes first, and OnDisable withdraws it. Init has to run after the save is read,
 * since it copies the amounts held at that moment.
 */
#include "dunvarra/ui/OutgameUI_Top.h"

#include "dunvarra/battle/drops/BattleCurrencyHelper.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/GemHUD.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Dunvarra::UI {

void OutgameUI_Top::Bind(UserCurrency::CoinHUD* goldHud, UserCurrency::GemHUD* gemHud,
                         SettingsPopup* settings) {
    _goldHud = goldHud;
    _gemHud = gemHud;
    _settings = settings;
    // An OnEnable that ran before this found no counters to offer, so the offer is made up for
    // here.
    if (IsActiveAndEnabled()) OfferCountersToBattle();
}

void OutgameUI_Top::Init() {
    // The counters were enabled before the save was read; they start from the saved amounts.
    if (_goldHud) {
        _goldHud->SetUseAbsorbFx(false);
        _goldHud->OnRefresh(Common::UserData::Currency().Gold(), true);
    }
    if (_gemHud) {
        _gemHud->SetUseAbsorbFx(false);
        _gemHud->OnRefresh(Common::UserData::Currency().Gem(), true);
    }
}

void OutgameUI_Top::OnEnable() {
    OfferCountersToBattle();
}

void OutgameUI_Top::OnDisable() {
    // Empty hooks replace the bar's own, so the helper keeps no callback into a disabled bar.
    Battle::BattleCurrencyHelper::SetGoldCounter({});
    Battle::BattleCurrencyHelper::SetGemCounter({});
}

namespace {
// The hook holds the counter (and its canvas) by weak references: one left behind by a destroyed
// bar calls nothing.
template <typename Counter>
Battle::BattleCurrencyHelper::CounterHook HookOf(Counter& counter) {
    Battle::BattleCurrencyHelper::CounterHook hook;
    // Looked up once per offer; a counter moved under another canvas needs a new offer.
    hook.canvas = counter.GetGameObject().template GetComponentInParent<Engine::UI::Canvas>();
    const Engine::Ref<Counter> ref(&counter);
    hook.setUseAbsorbFx = [ref](bool use) {
        if (Counter* c = ref.Get()) c->SetUseAbsorbFx(use);
    };
    hook.setSpreadPoint = [ref](const Engine::Vector3& point) {
        if (Counter* c = ref.Get()) c->SetSpreadPoint(point);
    };
    return hook;
}
}  // namespace

void OutgameUI_Top::OfferCountersToBattle() {
    // A counter that is missing or destroyed is skipped, which leaves the helper's hook for it as
    // it was.
    if (UserCurrency::CoinHUD* gold = GoldHud()) Battle::BattleCurrencyHelper::SetGoldCounter(HookOf(*gold));
    if (UserCurrency::GemHUD* gem = GemHud()) Battle::BattleCurrencyHelper::SetGemCounter(HookOf(*gem));
}

void OutgameUI_Top::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_Settings && _settings) _settings->Pop();
}

void OutgameUI_Top::RefreshCounters() {
    if (UserCurrency::CoinHUD* gold = GoldHud()) gold->UpdateValue();
    if (UserCurrency::GemHUD* gem = GemHud()) gem->UpdateValue();
}

}  // namespace Dunvarra::UI
