/*
 * Holds each real-time frame to the frame cap by sleeping out the rest of its period. While the
 * settings are unchosen and the early frames are being counted, it records frame times and does
 * not sleep.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

#include "dunvarra/common/GraphicsSettings.h"

namespace App {

namespace GraphicsSettings = Dunvarra::Common::GraphicsSettings;

bool FramePacer::Measuring() const {
    return !GraphicsSettings::Chosen() && _frames < WarmUpFrames + TimedFrames;
}

void FramePacer::EndFrame() {
    if (!_realTime) return;
    ++_frames;
    const Clock::time_point now = Clock::now();
    if (Measuring()) {
        if (_frames > WarmUpFrames)
            _samples.push_back(std::chrono::duration<double, std::milli>(now - _last).count());
        if (_frames == WarmUpFrames + TimedFrames) {
            std::nth_element(_samples.begin(), _samples.begin() + TimedFrames / 2, _samples.end());
            GraphicsSettings::ChooseFromFrameTime(_samples[TimedFrames / 2]);
        }
        _last = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / GraphicsSettings::FrameCap()));
    // The period runs from the last due time, not from now, so small oversleeps do not add up: at
    // a cap of 60, frames fall due about 16.7 ms apart.
    const Clock::time_point due = _last + period;
    if (now < due) std::this_thread::sleep_until(due);
    // A frame that ran late starts the next period now instead of rushing to catch up.
    _last = std::max(due, Clock::now() - period / 2);
}

}  // namespace App
