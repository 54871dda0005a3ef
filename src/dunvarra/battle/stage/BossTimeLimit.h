#pragma once

#include <functional>

#include "dunvarra/common/GameTimer.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Unit;

/// The boss stage's time limit: the remote setting "Battle_BossClearLimitTimeSec", counted in
/// battle time from the boss's arrival while that boss lives and stays on the field. When it runs
/// out the battle times out, once. The battle owns it, so a run without a HUD loses a boss fight
/// to the clock exactly as a run with one; the HUD's boss bar only shows it.
class BossTimeLimit {
public:
    BossTimeLimit() = default;
    // The alarm's listener captures this object's address.
    BossTimeLimit(const BossTimeLimit&) = delete;
    BossTimeLimit& operator=(const BossTimeLimit&) = delete;

    /// Reads the limit; `onTimeOut` runs when it runs out. Stopped.
    void Init(std::function<void()> onTimeOut);
    /// Counts from 0 for `boss`.
    void Start(Unit* boss);
    void Stop();
    /// Once a frame, after the updates: stops for a boss that died or left the field (a restart),
    /// or once the limit has run out; else counts `deltaTime`.
    void Tick(float deltaTime);

    /// The boss being timed; null when stopped.
    Unit* Boss() const { return _boss.Get(); }
    /// The limit ran out for the boss being timed.
    bool HasTimedOut() const { return _timedOut; }
    /// Seconds left; 0 when stopped.
    float RemainTime() const { return _timer.RemainTime(); }
    /// Share counted, in [0, 1]; 1 when stopped.
    float ElapsedRate() const { return _timer.ElapsedRate(); }
    float LimitTime() const { return _timer.AlarmTime(); }

private:
    Common::GameTimer _timer;
    Engine::Ref<Unit> _boss;
    std::function<void()> _onTimeOut;
    bool _timedOut = false;
};

}  // namespace Dunvarra::Battle
