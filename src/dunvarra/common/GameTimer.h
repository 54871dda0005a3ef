#pragma once

#include <functional>

#include "engine/Event.h"

namespace Dunvarra::Common {

/// A countdown to an alarm that its owner advances by hand with a delta of its choice. The alarm
/// fires when the counted time strictly exceeds the alarm time, once (then the timer stops) or
/// repeatedly. An alarm time of 0 means no alarm. A new timer is stopped.
class GameTimer {
public:
    using Callback = std::function<void()>;

    GameTimer() = default;
    // A timer has one identity: listeners that re-arm it capture its address. Moving is for
    // filling containers, before such listeners are added.
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;
    GameTimer(GameTimer&&) = default;
    GameTimer& operator=(GameTimer&&) = default;

    /// Seconds counted since the (re)start.
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    /// Stopped, or a one-shot alarm has fired.
    bool TimeOver() const { return _timeOver; }
    bool Repeat() const { return _repeat; }
    void SetRepeat(bool repeat) { _repeat = repeat; }
    float AlarmTime() const { return _alarmTime; }
    /// Does not start the timer.
    void SetAlarmTime(float alarmTime) { _alarmTime = alarmTime; }

    /// Seconds left to the alarm; 0 when stopped.
    float RemainTime() const;
    /// Share of the alarm time counted, in [0, 1]; 1 when stopped, -1 without an alarm time.
    float ElapsedRate() const;

    /// Runs from 0 towards max(alarmTime, 0). A given `call` is added to the listeners (again on
    /// every call: listeners are never replaced); returns its id, 0 when none is given.
    Engine::ListenerId StartTimer(float alarmTime, Callback call = nullptr);
    /// Runs from 0 again, with the same alarm time and listeners.
    void ReStartTimer();
    /// Stops, with time and alarm time 0.
    void ResetAndStop();
    /// Runs from 0 without an alarm (counts, never fires); optionally drops every listener first.
    void ResetTimer(bool clearCallbacks);
    /// Advances a running timer; fires at most once per call. Listeners run after the state is
    /// updated, so they may restart or re-arm the timer.
    void ElapsedTime(float deltaTime);
    /// Stops, keeping time and alarm time.
    void Stop();
    /// Stops, then calls the listeners once.
    void StopAndInvoke();
    /// Runs on from the current time.
    void ResumeTimer();

    Engine::ListenerId AddAlarmListener(Callback call);
    void RemoveAlarmListener(Engine::ListenerId call);
    void RemoveAllAlarmListener();

private:
    bool _timeOver = true;
    float _time = 0.0f;
    float _alarmTime = 0.0f;
    bool _repeat = false;
    Engine::Event<> _events;
};

}  // namespace Dunvarra::Common
