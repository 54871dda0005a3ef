#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace Engine {

/// What the logic knows of an animation: its name, how long one pass lasts, whether it repeats,
/// and the events on its timeline. Poses are the renderer's business.
struct AnimationClip {
    /// Shortest length a clip may have; shorter ones are lengthened so times stay finite.
    static constexpr float MinimumLength = 1e-4f;

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;

    /// The clip made ready for playback: length at least MinimumLength, event times clamped to
    /// [0, 1] and sorted (ties keep their order).
    AnimationClip Prepared() &&;
};

}  // namespace Engine
