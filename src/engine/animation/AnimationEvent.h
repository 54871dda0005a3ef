#pragma once

#include <string>

namespace Engine {

/// A call placed on a clip's timeline: when playback crosses `normalizedTime` (0 = the clip's
/// start, 1 = its end), the animator hands the event to the receivers on its object.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

/// Implemented by components that take animation events. The animator offers every event to each
/// receiver on its own game object, in component order; a receiver answers whether it knew the
/// event's function name, and an event that nobody knows is logged as a warning.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    /// Runs the handler named by `event.functionName`; false when this receiver has none.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    AnimationEventReceiver() = default;
    AnimationEventReceiver(const AnimationEventReceiver&) = default;
    AnimationEventReceiver& operator=(const AnimationEventReceiver&) = default;
};

}  // namespace Engine
