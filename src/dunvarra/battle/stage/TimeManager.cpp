/*
 * Keeps battle time apart from engine time. Two timers on a persistent object measure the slow and
 * stop motions, while the slow multiplier and the change event live in a static state beside it.
 * Starting a motion arms its timer, Update counts it down, and the alarm calls the matching End
 * method, which restores the scale and raises the event.
 */
#include "dunvarra/battle/stage/TimeManager.h"

#include <algorithm>
#include <utility>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace Dunvarra::Battle {

namespace {
// The event sits outside the component, so subscribing to it does not create the instance.
struct TimeManagerState {
    Engine::Ref<TimeManager> _shared;
    float _timeScale = 1.0f;
    TimeManager::FloatEvent OnTimeScaleChanged;
};

TimeManagerState& State() {
    static TimeManagerState state;
    return state;
}

void RaiseTimeScaleChanged() {
    State().OnTimeScaleChanged.Invoke(TimeManager::TimeScale());
}

const Engine::FacadeReset::Registrar timeManagerReset{"TimeManager", Engine::FacadeReset::GameOrder,
                                                      [] { State() = TimeManagerState{}; }};
}  // namespace

TimeManager& TimeManager::Shared() {
    TimeManagerState& s = State();
    if (!s._shared) {
        Engine::GameObject& object = Engine::GameObject::Create("TimeManager");
        Engine::SceneManager::DontDestroyOnLoad(object);
        s._shared = &object.AddComponent<TimeManager>();
    }
    return *s._shared;
}

TimeManager::FloatEvent& TimeManager::OnTimeScaleChanged() {
    return State().OnTimeScaleChanged;
}
void TimeManager::SetOnTimeScaleChanged(FloatEvent event) {
    State().OnTimeScaleChanged = std::move(event);
}

// A stop motion hides the slow multiplier without changing it, so a slow motion still running
// shows again when the stop ends.
float TimeManager::TimeScale() {
    return Shared()._stopMotionTimer.TimeOver() ? State()._timeScale : 0.0f;
}

// With a multiplier of 0.5, a 0.02 s engine frame gives 0.01 s of battle time. The result is never
// below zero.
float TimeManager::deltaTime() {
    const float frame = Engine::Time::DeltaTime() - Shared()._stopMotionTimer.RemainTime();
    return std::max(frame * TimeScale(), 0.0f);
}

// The event reads the scale at the moment it is raised, so the timers and the multiplier are set
// first.
void TimeManager::Reset() {
    TimeManager& shared = Shared();
    shared._slowMotionTimer.ResetAndStop();
    shared._stopMotionTimer.ResetAndStop();
    State()._timeScale = 1.0f;
    RaiseTimeScaleChanged();
}

void TimeManager::StartStopMotion(float _time) {
    if (_time <= 0.0f) return;
    Shared()._stopMotionTimer.StartTimer(_time);
    RaiseTimeScaleChanged();
}

void TimeManager::EndStopMotion() {
    Shared()._stopMotionTimer.ResetAndStop();
    RaiseTimeScaleChanged();
}

void TimeManager::StartSlowMotion(float _time, float _timeScaleMult) {
    if (_time <= 0.0f) return;
    Shared()._slowMotionTimer.StartTimer(_time);
    State()._timeScale = _timeScaleMult;
    RaiseTimeScaleChanged();
}

void TimeManager::EndSlowMotion() {
    Shared()._slowMotionTimer.ResetAndStop();
    State()._timeScale = 1.0f;
    RaiseTimeScaleChanged();
}

// The alarms are what end a motion: TimeScale() does not look at the slow timer, so without its
// listener the multiplier would outlast its time.
void TimeManager::Start() {
    _stopMotionTimer.AddAlarmListener(&TimeManager::EndStopMotion);
    _slowMotionTimer.AddAlarmListener(&TimeManager::EndSlowMotion);
}

// Counts engine time on purpose: deltaTime() is 0 during a stop motion, so a stop counted with it
// would never end.
void TimeManager::Update() {
    _slowMotionTimer.ElapsedTime(Engine::Time::DeltaTime());
    _stopMotionTimer.ElapsedTime(Engine::Time::DeltaTime());
}

}  // namespace Dunvarra::Battle
