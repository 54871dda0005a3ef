#pragma once

#include "dunvarra/ui/OutgameUI_Top_Base.h"
#include "engine/Object.h"

namespace Dunvarra::UserCurrency {
class CoinHUD;
class GemHUD;
}  // namespace Dunvarra::UserCurrency

namespace Dunvarra::UI {

class SettingsPopup;

/// The top bar: the gold and gem counters and the settings button, which opens the settings
/// popup (sound, music, language).
class OutgameUI_Top : public OutgameUI_Top_Base {
public:
    void Bind(UserCurrency::CoinHUD* goldHud, UserCurrency::GemHUD* gemHud, SettingsPopup* settings);

    UserCurrency::CoinHUD* GoldHud() const { return _goldHud.Get(); }
    UserCurrency::GemHUD* GemHud() const { return _gemHud.Get(); }
    SettingsPopup* Settings() const { return _settings.Get(); }

    /// The counters count up without flying icons here.
    void Init();
    void OnButtonEvent(Engine::UI::Button& button) override;
    /// Writes both counters again (after a change of notation).
    void RefreshCounters();

    /// While the bar is enabled, its counters are the ones the battle's world gains reach
    /// (BattleCurrencyHelper): whether to fly icons and where they start.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OfferCountersToBattle();

    Engine::Ref<UserCurrency::CoinHUD> _goldHud;
    Engine::Ref<UserCurrency::GemHUD> _gemHud;
    Engine::Ref<SettingsPopup> _settings;
};

}  // namespace Dunvarra::UI
