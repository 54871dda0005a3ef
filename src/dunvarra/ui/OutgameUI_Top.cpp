#include "dunvarra/ui/OutgameUI_Top.h"

#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/GemHUD.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/ui/Button.h"

namespace Dunvarra::UI {

void OutgameUI_Top::Bind(UserCurrency::CoinHUD* goldHud, UserCurrency::GemHUD* gemHud,
                         SettingsPopup* settings) {
    _goldHud = goldHud;
    _gemHud = gemHud;
    _settings = settings;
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

void OutgameUI_Top::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_Settings && _settings) _settings->Pop();
}

void OutgameUI_Top::RefreshCounters() {
    if (UserCurrency::CoinHUD* gold = GoldHud()) gold->UpdateValue();
    if (UserCurrency::GemHUD* gem = GemHud()) gem->UpdateValue();
}

}  // namespace Dunvarra::UI
