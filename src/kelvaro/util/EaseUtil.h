#pragma once

#include <array>
#include <cstdint>

#include "engine/animation/AnimationCurve.h"
#include "kelvaro/util/EaseType.h"

namespace Kelvaro::Util {

/// Easing functions from 0 to 1 over t in [0, 1]. t is not clamped: outside [0, 1] each formula
/// simply goes on. Sine, cosine and power terms are computed in double and rounded to float.
class EaseUtil {
public:
    using Function = float (*)(float);
    static constexpr std::size_t FunctionCount = 21;

    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;

    /// The functions in EaseType order, built once.
    static const std::array<Function, FunctionCount>& Functions();

    /// f_type(t); a type beyond BounceOut counts as Linear.
    static float Interpolate(EaseType type, float t);
    /// typeA over the first half, typeB over the second, each squeezed into its half.
    static float Interpolate(EaseType typeA, EaseType typeB, float t);
    /// As above with the split at p instead of 0.5.
    static float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

    /// Replaces the curve's keys with max(keyCount, 2) samples of the easing: at t = i / n for
    /// i = 0 ... n - 2, then at t = 1. Tangents follow the neighbouring samples; every key gets
    /// `weightedMode`.
    static void ToAnimationCurve(Engine::AnimationCurve& curve, EaseType type, std::uint16_t keyCount,
                                 Engine::WeightedMode weightedMode);
    static void ToAnimationCurve(Engine::AnimationCurve& curve, EaseType typeA, EaseType typeB,
                                 std::uint16_t keyCount, Engine::WeightedMode weightedMode);
    static void ToAnimationCurve(Engine::AnimationCurve& curve, EaseType typeA, EaseType typeB, float p,
                                 std::uint16_t keyCount, Engine::WeightedMode weightedMode);

    static float Linear(float t);
    static float SineIn(float t);
    static float SineOut(float t);
    static float QuadIn(float t);
    static float QuadOut(float t);
    static float CubicIn(float t);
    static float CubicOut(float t);
    static float QuartIn(float t);
    static float QuartOut(float t);
    static float QuintIn(float t);
    static float QuintOut(float t);
    static float ExpoIn(float t);
    static float ExpoOut(float t);
    static float CircIn(float t);
    static float CircOut(float t);
    static float BackIn(float t);
    static float BackOut(float t);
    static float ElasticIn(float t);
    static float ElasticOut(float t);
    static float BounceIn(float t);
    static float BounceOut(float t);
};

}  // namespace Kelvaro::Util
