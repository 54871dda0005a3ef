/*
 * Measures frame times on a monotonic clock and, when a target rate is set, sleeps until the next
 * frame is due.
 */
#include "backend/sdl_gl/SteadyClock.h"

#include <thread>

#include "engine/Application.h"

namespace SdlGlBackend {

namespace {
using Seconds = std::chrono::duration<double>;
}

SteadyClock::SteadyClock() : _start(Clock::now()), _frameStart(_start) {}

double SteadyClock::NextFrameSeconds() {
    Clock::time_point now = Clock::now();
    if (const int rate = Engine::Application::TargetFrameRate(); rate > 0) {
        const auto due = _frameStart + std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / rate));
        if (now < due) {
            std::this_thread::sleep_until(due);
            // A sleep may overrun, so the time is read again and the returned seconds include the
            // overrun.
            now = Clock::now();
        }
    }
    const double seconds = Seconds(now - _frameStart).count();
    _frameStart = now;
    _realtime = Seconds(now - _start).count();
    return seconds;
}

}  // namespace SdlGlBackend
