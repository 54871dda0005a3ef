#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace NullBackend {

/// A clock that advances by the same step every frame, so frame N is the same moment every run.
class FixedStepClock final : public Engine::Clock {
public:
    static constexpr double DefaultStep = 1.0 / 60.0;

    explicit FixedStepClock(double step = DefaultStep) : _step(step) {}

    /// Changes the step from the next frame on (tests use it to vary frame lengths).
    void SetStep(double step) { _step = step; }
    double Step() const { return _step; }

    double NextFrameSeconds() override {
        ++_frames;
        _realtime += _step;
        return _step;
    }
    double RealtimeSinceStartup() const override { return _realtime; }

private:
    double _step;
    double _realtime = 0.0;
    std::int64_t _frames = 0;
};

}  // namespace NullBackend
