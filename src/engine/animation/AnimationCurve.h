#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Keyframe.h"

namespace Engine {

/// How a curve continues before its first key and after its last one.
enum class WrapMode : std::uint8_t { Clamp, Loop, PingPong };

/// A value over time made of keys joined by cubic segments: a Hermite segment between keys
/// whose facing tangents are unweighted, the weighted Bezier form where either is weighted.
/// Outside its keys the curve holds the end values unless its wrap modes say otherwise.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (keys at equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1); a single key at (t0, v1) when t0 == t1.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// From (t0, v0) to (t1, v1) with flat tangents at both ends (a smoothstep).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// `value` from t0 to t1.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`; 0 without keys.
    float Evaluate(float time) const;

    /// Inserts the key in time order and returns its index; -1 (nothing added) when a key already
    /// sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// Replaces every key (sorted as by the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(_keys.size()); }

    WrapMode PreWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode PostWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

private:
    double WrapTime(double time) const;
    static double EvaluateSegment(const Keyframe& from, const Keyframe& to, double time);

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

}  // namespace Engine
