#pragma once

#include <cstdint>

namespace Engine {

/// The engine clock as game code reads it. The frame loop advances it; nothing else writes it
/// except the time scale and the fixed step length.
class Time {
public:
    /// Scaled seconds of this frame (the fixed step length inside a fixed step).
    static float DeltaTime();
    /// Seconds of this frame ignoring the time scale.
    static float UnscaledDeltaTime();
    /// Scaled game seconds since start (the fixed-step time inside a fixed step).
    static double GameTime();
    /// Game seconds since start ignoring the time scale.
    static double UnscaledTime();
    /// Wall-clock seconds since start (the clock's own reading; fixed steps in headless runs).
    static double RealtimeSinceStartup();

    static float TimeScale();
    /// Negative values count as 0.
    static void SetTimeScale(float scale);

    /// Frames begun so far: 0 before the first frame, 1 during it.
    static std::int64_t FrameCount();

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Longest frame the game clock accepts; longer frames are cut to this.
    static float MaximumDeltaTime();
    static bool InFixedTimeStep();
    /// Game time at which the next fixed step is due.
    static double GameTimeOfNextFixedStep();

    // Frame loop only.
    static void BeginFrame(double frameSeconds, double realtime);
    static void BeginFixedStep();
    static void EndFixedStep();

    static void Reset();
};

}  // namespace Engine
