#pragma once

#include <chrono>
#include <vector>

namespace App {

/// Until the player has chosen the picture settings, times frames of the first battle at high
/// quality, with the frame cap lifted and the drawing finished inside the time, and lets their
/// median choose (Dunvarra::Common::GraphicsSettings::ChooseFromFrameTime); then the cap comes
/// back as chosen. A fixed-step run is never timed, so its pictures never depend on the machine.
class FrameTimeProbe {
public:
    explicit FrameTimeProbe(bool realTime);

    /// Whether this frame is timed (the caller then finishes the drawing before AfterFrame).
    bool Timing() const;
    void BeforeFrame();
    void AfterFrame();

    /// The frames let by before timing (start-up, loading, first uploads: the battle is on by
    /// then) and the frames timed.
    static constexpr int WarmUpFrames = 240;
    static constexpr int TimedFrames = 60;

private:
    using Clock = std::chrono::steady_clock;

    bool _active;
    int _frame = 0;
    Clock::time_point _start;
    std::vector<double> _samples;  // milliseconds
};

}  // namespace App
