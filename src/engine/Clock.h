#pragma once

namespace Engine {

/// Where the frame loop gets its time from: the real clock in the window build, a fixed-step
/// clock in headless runs and tests (so a run with the same seed and inputs repeats exactly).
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the previous frame began (the first call: since the clock was made).
    virtual double NextFrameSeconds() = 0;
    /// Seconds since the clock was made, as of the last NextFrameSeconds call.
    virtual double RealtimeSinceStartup() const = 0;
};

}  // namespace Engine
