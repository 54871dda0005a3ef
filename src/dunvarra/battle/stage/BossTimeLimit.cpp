#include "dunvarra/battle/stage/BossTimeLimit.h"

#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

void BossTimeLimit::Init(std::function<void()> onTimeOut) {
    using Kelvaro::Statics::RemoteConfig;
    _onTimeOut = std::move(onTimeOut);
    _timer.RemoveAllAlarmListener();
    _timer.SetRepeat(false);
    _timer.SetAlarmTime(RemoteConfig::GetFloat(RemoteConfig::Battle_BossClearLimitTimeSec));
    _timer.AddAlarmListener([this] {
        _timedOut = true;
        if (_onTimeOut) _onTimeOut();
    });
    Stop();
}

void BossTimeLimit::Start(Unit* boss) {
    _boss = boss;
    _timedOut = false;
    _timer.ReStartTimer();
}

void BossTimeLimit::Stop() {
    _boss.Reset();
    _timedOut = false;
    _timer.Stop();
}

void BossTimeLimit::Tick(float deltaTime) {
    Unit* boss = _boss.Get();
    if (boss == nullptr) return;
    // A boss taken off the field by a restart is gone too: its limit must not end a later stage.
    if (!boss->IsAlive() || !boss->GetGameObject().ActiveInHierarchy() || _timedOut) {
        Stop();
        return;
    }
    _timer.ElapsedTime(deltaTime);
}

}  // namespace Dunvarra::Battle
