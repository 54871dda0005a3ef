#pragma once

#include <chrono>
#include <vector>

namespace App {

/// Paces the window's real-time frames: holds each to the frame cap of the picture settings
/// and, until the player has chosen those settings, times the first frames (uncapped) to choose
/// them. A fixed-step run is neither paced nor measured, so its pictures never depend on the
/// machine.
class FramePacer {
public:
    explicit FramePacer(bool realTime) : _realTime(realTime) {}

    /// Call once a frame, after the picture is shown.
    void EndFrame();

    /// The frames skipped before timing (start-up, loading, first uploads) and the frames timed:
    /// the battle is on when the timing starts.
    static constexpr int WarmUpFrames = 240;  // the loading screens are over by then
    static constexpr int TimedFrames = 60;

private:
    using Clock = std::chrono::steady_clock;
    bool Measuring() const;

    bool _realTime;
    int _frames = 0;
    Clock::time_point _last = Clock::now();
    std::vector<double> _samples;  // milliseconds
};

}  // namespace App
