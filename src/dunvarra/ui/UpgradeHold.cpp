/*
 * Turns a held button into purchase counts: Press starts a hold, and Advance, fed the frame time,
 * returns a count when a step falls due.
 */
#include "dunvarra/ui/UpgradeHold.h"

#include <algorithm>

namespace Dunvarra::UI {

void UpgradeHold::Press() {
    _isPressing = true;
    _stepped = false;
}

bool UpgradeHold::TakeClick() {
    const bool buys = !_stepped;
    _stepped = false;
    return buys;
}

int UpgradeHold::Advance(float deltaTime) {
    _heldTime = _isPressing ? _heldTime + deltaTime : 0.0f;
    if (_waitTime > 0.0f) _waitTime -= deltaTime;
    // The wait also runs down between presses, so quick re-pressing cannot beat the interval.
    if (_heldTime <= _timing.startAfter || _waitTime > 0.0f) return 0;
    // The next step waits the interval whatever this one manages to buy.
    _waitTime = _timing.interval;
    _stepped = true;
    return HoldStepCount();
}

int UpgradeHold::StepCountAt(float heldTime) const {
    if (heldTime <= _timing.startAfter) return 0;
    // With speedUpOffset 1.5, 3.6 s truncates to n = 2, giving 100.
    const int n = std::max(0, static_cast<int>(heldTime - _timing.speedUpOffset));
    int count = 1;
    for (int i = 0; i < n && count < MaxStepCount; ++i)
        count *= 10;
    return std::min(count, MaxStepCount);
}

}  // namespace Dunvarra::UI
