/*
 * Samples a value over time from a list of keys kept sorted by time. Evaluate first folds the
 * requested time into the key range by wrap mode, then finds the two keys around it and blends
 * between them, with a Hermite formula or, where a facing tangent is weighted, by solving a Bezier
 * time coordinate for its parameter. SetKeys sorts and AddKey inserts in place, and the binary
 * searches depend on that order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

bool Weighted(WeightedMode mode, WeightedMode side) {
    return (static_cast<std::uint8_t>(mode) & static_cast<std::uint8_t>(side)) != 0;
}

double CubicBezier(double p0, double p1, double p2, double p3, double u) {
    const double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

double CubicBezierSlope(double p0, double p1, double p2, double p3, double u) {
    const double v = 1.0 - u;
    return 3.0 * (v * v * (p1 - p0) + 2.0 * v * u * (p2 - p1) + u * u * (p3 - p2));
}

// The Bezier parameter at which the time coordinate (0, x1, x2, 1) reaches s. With both inner
// points in [0, 1] that coordinate never decreases, so Newton steps kept inside a shrinking
// bracket always converge.
double SolveBezierParameter(double x1, double x2, double s) {
    double low = 0.0;
    double high = 1.0;
    double u = s;
    for (int i = 0; i < 64; ++i) {
        const double error = CubicBezier(0.0, x1, x2, 1.0, u) - s;
        if (std::abs(error) < 1e-10) break;
        (error > 0.0 ? high : low) = u;
        const double slope = CubicBezierSlope(0.0, x1, x2, 1.0, u);
        // A zero slope yields -1, which lies outside the bracket and so forces a bisection step; a
        // Newton step that leaves the bracket is replaced the same way.
        const double newton = slope != 0.0 ? u - error / slope : -1.0;
        u = newton > low && newton < high ? newton : 0.5 * (low + high);
    }
    return u;
}

// std::fmod takes the sign of its dividend, so a negative remainder is shifted up: -0.5 with
// period 2 gives 1.5.
double PositiveModulo(double value, double period) {
    const double result = std::fmod(value, period);
    return result < 0.0 ? result + period : result;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueEnd)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueEnd)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    // SetKeys accepts keys at equal times; here the first key not earlier than the new one reveals
    // a clash.
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const double t = WrapTime(time);
    if (t <= _keys.front().time) return _keys.front().value;
    if (t >= _keys.back().time) return _keys.back().value;
    // Finds the first key later than t. The one before it is at or before t, so the segment has a
    // positive duration even when keys share a time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                       [](double at, const Keyframe& key) { return at < key.time; });
    return static_cast<float>(EvaluateSegment(*(next - 1), *next, t));
}

// Loop with keys from 1 to 3 maps 6 to 2: (6 - 1) mod 2 is 1, added to 1. PingPong folds over
// twice the span and maps 4 to 2: 3 exceeds the span, so it becomes 4 - 3 = 1.
double AnimationCurve::WrapTime(double time) const {
    const double first = _keys.front().time;
    const double span = _keys.back().time - first;
    const WrapMode mode = time < first ? _preWrapMode : _postWrapMode;
    if (span <= 0.0 || mode == WrapMode::Clamp || (time >= first && time <= first + span)) return time;
    if (mode == WrapMode::Loop) return first + PositiveModulo(time - first, span);
    const double bounced = PositiveModulo(time - first, 2.0 * span);
    return first + (bounced <= span ? bounced : 2.0 * span - bounced);
}

double AnimationCurve::EvaluateSegment(const Keyframe& from, const Keyframe& to, double time) {
    // An infinite tangent makes a step that holds the earlier value until the next key. It is
    // tested before the tangents enter the arithmetic, which would yield infinities or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const double duration = static_cast<double>(to.time) - from.time;
    const double s = (time - from.time) / duration;
    const double v0 = from.value;
    const double v1 = to.value;
    const double m0 = from.outTangent * duration;  // tangents over the normalized segment
    const double m1 = to.inTangent * duration;
    const bool outWeighted = Weighted(from.weightedMode, WeightedMode::Out);
    const bool inWeighted = Weighted(to.weightedMode, WeightedMode::In);
    if (!outWeighted && !inWeighted) {
        const double s2 = s * s;
        const double s3 = s2 * s;
        return (2.0 * s3 - 3.0 * s2 + 1.0) * v0 + (s3 - 2.0 * s2 + s) * m0 + (-2.0 * s3 + 3.0 * s2) * v1 +
               (s3 - s2) * m1;
    }
    // With weights of 1/3 the time coordinate is linear in u and the Bezier equals the Hermite
    // form, so an unweighted side keeps its usual shape.
    constexpr double unweighted = 1.0 / 3.0;
    // Clamped weights keep both inner time points in [0, 1], as SolveBezierParameter requires.
    const double w0 = outWeighted ? std::clamp<double>(from.outWeight, 0.0, 1.0) : unweighted;
    const double w1 = inWeighted ? std::clamp<double>(to.inWeight, 0.0, 1.0) : unweighted;
    const double u = SolveBezierParameter(w0, 1.0 - w1, s);
    return CubicBezier(v0, v0 + w0 * m0, v1 - w1 * m1, v1, u);
}

}  // namespace Engine
