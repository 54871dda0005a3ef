#pragma once

#include <string_view>

namespace Engine {

/// A snapshot of one layer's playing state. Default-constructed (all zero) when there is none.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(int shortNameHash, int fullPathHash, float normalizedTime, float length, float speed,
                      float speedMultiplier, bool loop)
        : _shortNameHash(shortNameHash),
          _fullPathHash(fullPathHash),
          _normalizedTime(normalizedTime),
          _length(length),
          _speed(speed),
          _speedMultiplier(speedMultiplier),
          _loop(loop) {}

    /// Hash of the state's name ("Attack").
    int ShortNameHash() const { return _shortNameHash; }
    /// Hash of "<layer name>.<state name>" ("Base Layer.Attack").
    int FullPathHash() const { return _fullPathHash; }
    /// Time in the state over the clip's length: the integer part counts finished passes, so it
    /// keeps growing past 1 for looping and non-looping clips alike (a finished non-looping clip
    /// holds its last pose).
    float NormalizedTime() const { return _normalizedTime; }
    /// Seconds of one pass of the clip (after overrides), ignoring every speed.
    float Length() const { return _length; }
    float Speed() const { return _speed; }
    /// The speed parameter's value; 1 for a state without one.
    float SpeedMultiplier() const { return _speedMultiplier; }
    bool Loop() const { return _loop; }

    /// Whether `name` is the state's name or its full path.
    bool IsName(std::string_view name) const;

private:
    int _shortNameHash = 0;
    int _fullPathHash = 0;
    float _normalizedTime = 0.0f;
    float _length = 0.0f;
    float _speed = 0.0f;
    float _speedMultiplier = 0.0f;
    bool _loop = false;
};

}  // namespace Engine
