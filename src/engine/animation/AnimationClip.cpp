/*
 * Consumes a clip and returns it with its timing data normalized for playback.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Engine {

AnimationClip AnimationClip::Prepared() && {
    if (!(length >= MinimumLength)) length = MinimumLength;  // NaN too
    for (AnimationEvent& event : events)
        event.normalizedTime = std::clamp(event.normalizedTime, 0.0f, 1.0f);
    // Animator::FireEvents breaks at the first event beyond its step, which needs ascending times.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
        return a.normalizedTime < b.normalizedTime;
    });
    return std::move(*this);
}

}  // namespace Engine
