#pragma once

#include "dunvarra/common/GameTimer.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Dunvarra::Battle {

/// The battle clock: the engine frame delta, shrunk by slow motion and frozen by stop motion.
/// Battle code advances its timers with deltaTime(); the engine clock runs on unchanged. The
/// lengths of slow and stop motions are engine seconds, not slowed by themselves. One instance,
/// on a "TimeManager" object kept across scene loads, created on first use.
class TimeManager : public Engine::Behaviour {
public:
    using FloatEvent = Engine::Event<float>;

    /// The instance; created on first use.
    static TimeManager& Shared();

    /// Raised with the new effective scale whenever a motion starts or ends, and on Reset.
    static FloatEvent& OnTimeScaleChanged();
    static void SetOnTimeScaleChanged(FloatEvent event);

    /// 0 during a stop motion, else the slow-motion multiplier (1 without one).
    static float TimeScale();
    /// This frame's battle delta in seconds: 0 during a stop motion, else the engine frame delta
    /// times the slow-motion multiplier.
    static float deltaTime();

    /// Ends both motions and returns to scale 1 (raises the event with 1).
    static void Reset();
    /// Freezes battle time for `_time` engine seconds; nothing when `_time` <= 0.
    static void StartStopMotion(float _time);
    static void EndStopMotion();
    /// Scales battle time by `_timeScaleMult` for `_time` engine seconds, replacing a running slow
    /// motion; nothing when `_time` <= 0.
    static void StartSlowMotion(float _time, float _timeScaleMult);
    static void EndSlowMotion();

    void Start() override;
    void Update() override;

private:
    Common::GameTimer _stopMotionTimer;
    Common::GameTimer _slowMotionTimer;
};

}  // namespace Dunvarra::Battle
