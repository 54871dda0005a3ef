/*
 * Tracks the boss on the field and runs the time limit for beating it. ShowHpBar starts the limit,
 * LateUpdate advances it in battle time while the boss lives, and its alarm reports the time-out
 * to the battle manager.
 */
#include "dunvarra/battle/BattleUI_BossHpBar.h"

#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/TimeManager.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Unit.h, which needs it whole
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

void BattleUI_BossHpBar::Init() {
    using Kelvaro::Statics::RemoteConfig;
    _timer.SetAlarmTime(RemoteConfig::GetFloat(RemoteConfig::Battle_BossClearLimitTimeSec));
    _timer.AddAlarmListener([this] { TimeOut(); });
    HideHpBar();
    _isUpdateUI = true;
}

void BattleUI_BossHpBar::ShowHpBar(Unit* hostBossUnit) {
    _visible = true;
    _hostBossUnit = hostBossUnit;
    _maxHp = hostBossUnit != nullptr ? hostBossUnit->Stat().MaxHp : Engine::BigInt(0);
    // Restarted for each boss, so no time carries over. With a null unit the limit stands still,
    // because LateUpdate returns before advancing it.
    _timer.ReStartTimer();
    _isUpdateUI = true;
}

void BattleUI_BossHpBar::HideHpBar() {
    _visible = false;
    _hostBossUnit.Reset();
    _maxHp = 0;
    _timer.Stop();
}

void BattleUI_BossHpBar::LateUpdate() {
    Unit* host = _hostBossUnit.Get();
    if (host == nullptr) return;
    // A boss taken off the field by a restart is gone too: its limit must not end a later stage.
    if (!host->IsAlive() || !host->GetGameObject().ActiveInHierarchy() || !_isUpdateUI) {
        HideHpBar();
        return;
    }
    _timer.ElapsedTime(TimeManager::deltaTime());
}

void BattleUI_BossHpBar::TimeOut() {
    if (BattleManager::Exists()) BattleManager::Shared()->TimeOut();
    // Runs inside the timer's own ElapsedTime call, so it only lowers the flag; the next
    // LateUpdate hides the bar.
    _isUpdateUI = false;
}

}  // namespace Dunvarra::Battle
