#pragma once

#include <cstdint>

namespace Engine {

/// Which tangents of a key use their weight; the others act as if weighted 1/3 (which is what
/// an unweighted cubic segment amounts to).
enum class WeightedMode : std::uint8_t { None = 0, In = 1, Out = 2, Both = 3 };

/// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite
/// tangent makes the segment on that side a step that holds the earlier key's value. Weights are
/// the fraction of the segment's duration that the tangent reaches into it, used only where
/// `weightedMode` says so.
struct Keyframe {
    static constexpr float DefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = DefaultWeight;
    float outWeight = DefaultWeight;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float slopeIn, float slopeOut)
        : time(keyTime), value(keyValue), inTangent(slopeIn), outTangent(slopeOut) {}
    constexpr Keyframe(float keyTime, float keyValue, float slopeIn, float slopeOut, float weightIn,
                       float weightOut)
        : time(keyTime),
          value(keyValue),
          inTangent(slopeIn),
          outTangent(slopeOut),
          inWeight(weightIn),
          outWeight(weightOut) {}
};

}  // namespace Engine
