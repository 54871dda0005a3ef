#pragma once

#include "dunvarra/battle/hud/BattleUI_BossHpBar_Base.h"
#include "engine/BigInt.h"
#include "engine/Object.h"

namespace Engine::UI {
class Slider;
}

namespace Dunvarra::Battle {

class Unit;
class BossTimeLimit;

/// The boss's health bar and the time left of the boss stage's limit. The limit is the battle's
/// (`BossTimeLimit`, started when the boss arrives); the bar shows it, and hides itself the frame
/// after it ran out or the boss died or left. The bar's object is active exactly while shown.
class BattleUI_BossHpBar : public BattleUI_BossHpBar_Base {
public:
    BattleUI_BossHpBar() = default;
    BattleUI_BossHpBar(Engine::UI::Slider* hpSlider, Engine::UI::Slider* timeSlider);

    void Init();
    /// Shows `hostBossUnit` (its face, full sliders); the battle has started its limit.
    void ShowHpBar(Unit* hostBossUnit);
    void HideHpBar();
    /// After every frame's updates: hides the bar for a dead or released boss or a limit that ran
    /// out, else writes the health and the time left.
    void UpdateUI();
    void LateUpdate() override { UpdateUI(); }
    /// Ends the fight as the limit's end does (the battle times out) and leaves at the next pass.
    void TimeOut();

    Unit* HostBossUnit() const { return _hostBossUnit.Get(); }
    bool Visible() const { return _visible; }
    /// Seconds left of the battle's limit; 0 when it is not running.
    float RemainTime() const;

private:
    static const BossTimeLimit* Limit();
    void SetShown(bool shown);
    void ShowNumbers(const Unit& host);

    Engine::Ref<Engine::UI::Slider> _hpSlider;
    Engine::Ref<Engine::UI::Slider> _timeSlider;
    Engine::Ref<Unit> _hostBossUnit;
    Engine::BigInt _maxHp = 0;
    bool _isUpdateUI = true;
    bool _visible = false;
};

}  // namespace Dunvarra::Battle
