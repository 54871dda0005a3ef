/*
 * Times sixty frames after the warm-up with the cap lifted, hands their median to the graphics
 * settings, then restores the cap and switches itself off. BeforeFrame and AfterFrame must bracket
 * each frame.
 */
#include "app/FrameTimeProbe.h"

#include <algorithm>

#include "dunvarra/common/GraphicsSettings.h"
#include "engine/Application.h"

namespace App {

namespace GraphicsSettings = Dunvarra::Common::GraphicsSettings;

FrameTimeProbe::FrameTimeProbe(bool realTime) : _active(realTime && !GraphicsSettings::Chosen()) {}

bool FrameTimeProbe::Timing() const {
    return _active && _frame >= WarmUpFrames;
}

void FrameTimeProbe::BeforeFrame() {
    if (!Timing()) return;
    // The cap would add its waits to the time.
    Engine::Application::SetTargetFrameRate(0);
    _start = Clock::now();
}

void FrameTimeProbe::AfterFrame() {
    if (!_active) return;
    if (Timing())
        _samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - _start).count());
    // Counted only after the sample, so Timing() answers alike in both calls of one frame: frames
    // 240 to 299 are timed.
    ++_frame;
    if (_samples.size() < TimedFrames) return;
    std::nth_element(_samples.begin(), _samples.begin() + TimedFrames / 2, _samples.end());
    GraphicsSettings::ChooseFromFrameTime(_samples[TimedFrames / 2]);
    Engine::Application::SetTargetFrameRate(GraphicsSettings::FrameCap());
    _active = false;
}

}  // namespace App
