#pragma once

#include "dunvarra/common/GameTimer.h"
#include "engine/Behaviour.h"
#include "engine/BigInt.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Unit;

/// The boss's health bar and the boss stage's time limit. The limit ("Battle_BossClearLimitTimeSec")
/// is counted in battle time while the bar shows a living boss; when it runs out the battle times
/// out. The bar's look (face, sliders, texts) comes with the full HUD; its numbers are here.
class BattleUI_BossHpBar : public Engine::Behaviour {
public:
    void Init();
    /// Shows `hostBossUnit` and starts its time limit from 0.
    void ShowHpBar(Unit* hostBossUnit);
    void HideHpBar();
    /// After every frame's updates: hides the bar for a dead boss, else advances the limit.
    void LateUpdate() override;
    /// The limit's alarm.
    void TimeOut();

    Unit* HostBossUnit() const { return _hostBossUnit.Get(); }
    bool Visible() const { return _visible; }
    /// Seconds left of the limit; 0 when it is not running.
    float RemainTime() const { return _timer.RemainTime(); }

private:
    Common::GameTimer _timer;
    Engine::Ref<Unit> _hostBossUnit;
    Engine::BigInt _maxHp = 0;
    bool _isUpdateUI = true;
    bool _visible = false;
};

}  // namespace Dunvarra::Battle
