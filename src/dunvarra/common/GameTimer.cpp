/*
 * Advances a count by the deltas its owner passes in and calls the listeners once the count
 * exceeds the alarm time. A stop flag, the count and the alarm time make up the state; the start,
 * stop and reset calls set these fields, and ElapsedTime acts on them.
 */
#include "dunvarra/common/GameTimer.h"

#include <algorithm>
#include <utility>

namespace Dunvarra::Common {

float GameTimer::RemainTime() const {
    if (_timeOver) return 0.0f;
    return std::max(_alarmTime - _time, 0.0f);
}

float GameTimer::ElapsedRate() const {
    // Tested before the stop flag, so a timer cleared by ResetAndStop gives -1 rather than 1, and
    // the division below never sees 0.
    if (_alarmTime == 0.0f) return -1.0f;
    if (_timeOver) return 1.0f;
    return std::clamp(_time / _alarmTime, 0.0f, 1.0f);
}

Engine::ListenerId GameTimer::StartTimer(float alarmTime, Callback call) {
    _timeOver = false;
    _time = 0.0f;
    _alarmTime = std::max(alarmTime, 0.0f);
    return call ? _events.AddListener(std::move(call)) : 0;
}

void GameTimer::ReStartTimer() {
    _timeOver = false;
    _time = 0.0f;
}

void GameTimer::ResetAndStop() {
    _time = 0.0f;
    _alarmTime = 0.0f;
    _timeOver = true;
}

void GameTimer::ResetTimer(bool clearCallbacks) {
    if (clearCallbacks) _events.RemoveAllListeners();
    _timeOver = false;
    _time = 0.0f;
    _alarmTime = 0.0f;
}

void GameTimer::ElapsedTime(float deltaTime) {
    if (_timeOver) return;
    _time += deltaTime;
    if (_alarmTime <= 0.0f || _time <= _alarmTime) return;
    if (_repeat) {
        // Once only: a delta of several periods still fires a single alarm in this call.
        _time -= _alarmTime;
    } else {
        // Left exactly at the alarm, so after ResumeTimer the next positive delta fires again.
        _time = _alarmTime;
        _timeOver = true;
    }
    _events.Invoke();
}

void GameTimer::Stop() {
    _timeOver = true;
}

void GameTimer::StopAndInvoke() {
    _timeOver = true;
    _events.Invoke();
}

void GameTimer::ResumeTimer() {
    _timeOver = false;
}

Engine::ListenerId GameTimer::AddAlarmListener(Callback call) {
    return _events.AddListener(std::move(call));
}

void GameTimer::RemoveAlarmListener(Engine::ListenerId call) {
    _events.RemoveListener(call);
}

void GameTimer::RemoveAllAlarmListener() {
    _events.RemoveAllListeners();
}

}  // namespace Dunvarra::Common
