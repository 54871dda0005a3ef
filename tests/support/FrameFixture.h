#pragma once

#include <gtest/gtest.h>

#include "backend/null/FixedStepClock.h"
#include "engine/FrameLoop.h"
#include "engine/io/Log.h"
#include "support/LogCapture.h"

namespace TestSupport {

/// A frame loop on the fixed-step clock (1/60 s unless changed).
class FrameFixture : public testing::Test {
protected:
    void RunFrames(int count) { _loop.RunFrames(count); }
    void RunFrame() { _loop.RunFrame(); }

    NullBackend::FixedStepClock _clock;
    Engine::FrameLoop _loop{_clock};
};

}  // namespace TestSupport
