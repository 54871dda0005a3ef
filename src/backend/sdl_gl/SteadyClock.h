#pragma once

#include <chrono>

#include "engine/Clock.h"

namespace SdlGlBackend {

/// The real clock of the window build. When the game asks for a frame rate
/// (Engine::Application::SetTargetFrameRate), a frame does not begin before 1/rate seconds after
/// the previous one began: the clock sleeps off the rest. A late frame is not made up for.
class SteadyClock final : public Engine::Clock {
public:
    SteadyClock();

    double NextFrameSeconds() override;
    double RealtimeSinceStartup() const override { return _realtime; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start;
    Clock::time_point _frameStart;
    double _realtime = 0.0;
};

}  // namespace SdlGlBackend
