#pragma once

#include "dunvarra/battle/hud/BattleUI_BossHpBar_Base.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/BigInt.h"
#include "engine/Object.h"

namespace Engine::UI {
class Slider;
}

namespace Dunvarra::Battle {

class Unit;

/// The boss's health bar and the boss stage's time limit. The limit ("Battle_BossClearLimitTimeSec")
/// is counted in battle time while the bar shows a living boss; when it runs out the battle times
/// out and the bar hides itself on the next frame. The bar's object is active exactly while shown.
class BattleUI_BossHpBar : public BattleUI_BossHpBar_Base {
public:
    BattleUI_BossHpBar() = default;
    BattleUI_BossHpBar(Engine::UI::Slider* hpSlider, Engine::UI::Slider* timeSlider);

    void Init();
    /// Shows `hostBossUnit` (its face, full sliders) and starts its time limit from 0.
    void ShowHpBar(Unit* hostBossUnit);
    void HideHpBar();
    /// After every frame's updates: hides the bar for a dead or released boss, else writes the
    /// health and the time left, then advances the limit by the battle's delta time.
    void UpdateUI();
    void LateUpdate() override { UpdateUI(); }
    /// The limit's alarm.
    void TimeOut();

    Unit* HostBossUnit() const { return _hostBossUnit.Get(); }
    bool Visible() const { return _visible; }
    /// Seconds left of the limit; 0 when it is not running.
    float RemainTime() const { return _timeOutTimer.RemainTime(); }

private:
    void SetShown(bool shown);
    void ShowNumbers(const Unit& host);

    Engine::Ref<Engine::UI::Slider> _hpSlider;
    Engine::Ref<Engine::UI::Slider> _timeSlider;
    Engine::Ref<Unit> _hostBossUnit;
    Engine::BigInt _maxHp = 0;
    Common::GameTimer _timeOutTimer;
    bool _isUpdateUI = true;
    bool _visible = false;
};

}  // namespace Dunvarra::Battle
