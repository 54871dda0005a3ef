/*
 * Computes easing values and samples them into animation curves. Interpolate looks a type up in
 * the table from Functions and calls it; the two-type forms rescale t and the result so that two
 * easings join at the split. Each ToAnimationCurve wraps the matching Interpolate in a lambda and
 * lets FillCurve sample it and set the tangents. Nothing is stored apart from the constant table,
 * whose order has to match EaseType.
 */
#include "kelvaro/util/EaseUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Kelvaro::Util {

namespace {
constexpr float BackOvershoot = 1.70158f;
constexpr float BackScale = 2.70158f;  // overshoot + 1
// A quarter of the period, which puts the sine at -1 or 1 where the elastic curves must meet 0 or
// 1.
constexpr float ElasticShift = 0.075f;
constexpr float ElasticPeriod = 0.3f;
constexpr float BounceFactor = 7.5625f;

float Sin(double radians) {
    return static_cast<float>(std::sin(radians));
}
float Cos(double radians) {
    return static_cast<float>(std::cos(radians));
}
float Pow2(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}
float Sqrt(float value) {
    return static_cast<float>(std::sqrt(static_cast<double>(value)));
}

template <typename Ease>
void FillCurve(Engine::AnimationCurve& curve, Ease ease, std::uint16_t keyCount,
               Engine::WeightedMode weightedMode) {
    // At least two keys keep the slope's time difference below from being zero.
    const int n = std::max<int>(keyCount, 2);
    std::vector<Engine::Keyframe> keys;
    // With n = 4 the samples fall at 0, 0.25 and 0.5, and the key added after the loop at 1, so
    // the last gap is 2 / n wide.
    for (int i = 0; i <= n - 2; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        keys.emplace_back(t, ease(t));
    }
    keys.emplace_back(1.0f, ease(1.0f));
    // Slopes through the neighbouring samples (one-sided at the ends) keep the curve close to the
    // easing between samples.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // QuadIn with n = 4 has values 0, 0.0625, 0.25 and 1: the second key's slope is (0.25 - 0)
        // / 0.5 = 0.5, and the last key, standing in for its own missing neighbour, gets (1 -
        // 0.25) / 0.5 = 1.5.
        const Engine::Keyframe& before = keys[i == 0 ? 0 : i - 1];
        const Engine::Keyframe& after = keys[std::min(i + 1, keys.size() - 1)];
        const float slope = (after.value - before.value) / (after.time - before.time);
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
        keys[i].weightedMode = weightedMode;
    }
    curve.SetKeys(std::move(keys));
}
}  // namespace

const std::array<EaseUtil::Function, EaseUtil::FunctionCount>& EaseUtil::Functions() {
    // A new type needs its enum value, its entry here and FunctionCount changed together; an array
    // with too few names still compiles and ends in null pointers.
    static const std::array<Function, FunctionCount> functions{
        Linear,  SineIn,   SineOut, QuadIn,    QuadOut,    CubicIn,  CubicOut,
        QuartIn, QuartOut, QuintIn, QuintOut,  ExpoIn,     ExpoOut,  CircIn,
        CircOut, BackIn,   BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut,
    };
    return functions;
}

float EaseUtil::Interpolate(EaseType type, float t) {
    const auto index = static_cast<std::size_t>(type);
    return index < FunctionCount ? Functions()[index](t) : t;
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t) {
    // At t = 0.25 this gives half of typeA(0.5); at t = 0.75 the line below gives 0.5 plus half of
    // typeB(0.5).
    if (t < 0.5f) return Interpolate(typeA, t * 2.0f) * 0.5f;
    return Interpolate(typeB, t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    // With p = 0.25, t = 0.1 gives typeA(0.4) * 0.25. With p = 0, a t of 0 or more goes to typeB,
    // so t / p is not computed.
    if (t < p) return Interpolate(typeA, t / p) * p;
    return Interpolate(typeB, (t - p) / (1.0f - p)) * (1.0f - p) + p;
}

void EaseUtil::ToAnimationCurve(Engine::AnimationCurve& curve, EaseType type, std::uint16_t keyCount,
                                Engine::WeightedMode weightedMode) {
    FillCurve(
        curve, [type](float t) { return Interpolate(type, t); }, keyCount, weightedMode);
}

void EaseUtil::ToAnimationCurve(Engine::AnimationCurve& curve, EaseType typeA, EaseType typeB,
                                std::uint16_t keyCount, Engine::WeightedMode weightedMode) {
    FillCurve(
        curve, [typeA, typeB](float t) { return Interpolate(typeA, typeB, t); }, keyCount, weightedMode);
}

void EaseUtil::ToAnimationCurve(Engine::AnimationCurve& curve, EaseType typeA, EaseType typeB, float p,
                                std::uint16_t keyCount, Engine::WeightedMode weightedMode) {
    FillCurve(
        curve, [typeA, typeB, p](float t) { return Interpolate(typeA, typeB, t, p); }, keyCount,
        weightedMode);
}

float EaseUtil::Linear(float t) {
    return t;
}
float EaseUtil::SineIn(float t) {
    return 1.0f - Cos(t * PI_HALF);
}
float EaseUtil::SineOut(float t) {
    return Sin(t * PI_HALF);
}
float EaseUtil::QuadIn(float t) {
    return t * t;
}
// Equals 1 - (1 - t)^2, so t = 0.5 gives 0.75.
float EaseUtil::QuadOut(float t) {
    return -t * (t - 2.0f);
}
float EaseUtil::CubicIn(float t) {
    return t * t * t;
}
float EaseUtil::CubicOut(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float EaseUtil::QuartIn(float t) {
    return t * t * t * t;
}
// The fourth power of u is positive and so is subtracted; the odd powers in CubicOut and QuintOut
// are negative below t = 1 and are added.
float EaseUtil::QuartOut(float t) {
    const float u = t - 1.0f;
    return 1.0f - u * u * u * u;
}
float EaseUtil::QuintIn(float t) {
    return t * t * t * t * t;
}
float EaseUtil::QuintOut(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
// Starts at 2^-10, about 0.001, and reaches 1 at t = 1; ExpoOut is its mirror image, from 0 to
// about 0.999.
float EaseUtil::ExpoIn(float t) {
    return Pow2(10.0f * (t - 1.0f));
}
float EaseUtil::ExpoOut(float t) {
    return 1.0f - Pow2(-10.0f * t);
}
// The root is real only for t from -1 to 1; for CircOut the range is 0 to 2.
float EaseUtil::CircIn(float t) {
    return 1.0f - Sqrt(1.0f - t * t);
}
float EaseUtil::CircOut(float t) {
    const float u = t - 1.0f;
    return Sqrt(1.0f - u * u);
}
// Negative until t = 1.70158 / 2.70158, about 0.63, with a dip to about -0.1; at t = 1 the bracket
// is exactly the scale minus the overshoot, 1.
float EaseUtil::BackIn(float t) {
    return t * t * (BackScale * t - BackOvershoot);
}
float EaseUtil::BackOut(float t) {
    const float u = t - 1.0f;
    return u * u * (BackScale * u + BackOvershoot) + 1.0f;
}
// At t = 1 the sine's argument is a quarter turn and the result 1; going back from there, the
// swing halves with every 0.1 of t.
float EaseUtil::ElasticIn(float t) {
    const float u = t - 1.0f;
    return Pow2(10.0f * u) * Sin(-TAU * (u - ElasticShift) / ElasticPeriod);
}
// At t = 0 the sine is -1, which cancels the added 1.
float EaseUtil::ElasticOut(float t) {
    return Pow2(-10.0f * t) * Sin(TAU * (t - ElasticShift) / ElasticPeriod) + 1.0f;
}
// BounceOut played backwards and upside down, so its breakpoints apply to 1 - t.
float EaseUtil::BounceIn(float t) {
    return 1.0f - BounceOut(1.0f - t);
}
float EaseUtil::BounceOut(float t) {
    // Six-decimal breakpoints and centres, kept as they are rather than exact elevenths.
    if (t < 0.363636f) return BounceFactor * t * t;
    if (t < 0.727273f) {
        const float u = t - 0.545455f;
        return BounceFactor * u * u + 0.75f;
    }
    if (t < 0.909091f) {
        const float u = t - 0.818182f;
        return BounceFactor * u * u + 0.9375f;
    }
    const float u = t - 0.954545f;
    return BounceFactor * u * u + 0.984375f;
}

}  // namespace Kelvaro::Util
