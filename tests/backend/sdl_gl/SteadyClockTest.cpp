/*
 * Takes five frames at a target rate of 200 and checks that each lasts at least 1/200 = 0.005 s,
 * less 0.1 ms of tolerance, and that RealtimeSinceStartup equals their running sum.
 */
#include <gtest/gtest.h>

#include "backend/sdl_gl/SteadyClock.h"
#include "engine/Application.h"

namespace {

TEST(SteadyClockTest, FramesBeginNoSoonerThanTheTargetRateAllowsAndRealTimeAddsUp) {
    Engine::Application::SetTargetFrameRate(200);
    SdlGlBackend::SteadyClock clock;
    double total = 0.0;
    for (int frame = 0; frame < 5; ++frame) {
        const double seconds = clock.NextFrameSeconds();
        EXPECT_GE(seconds, 0.005 - 1e-4) << frame;
        total += seconds;
        EXPECT_NEAR(clock.RealtimeSinceStartup(), total, 1e-9) << frame;
    }
}

}  // namespace
