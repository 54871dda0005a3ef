#pragma once

#include <cmath>

namespace Engine::UI::Detail {

// Small numeric helpers shared by the widgets. Clamp tolerates min > max (the lower bound wins
// first), where std::clamp would be undefined; slider ranges can be set in either order.
inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

inline bool Approximately(float a, float b) {
    const float scale = std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-6f);
    return std::fabs(b - a) < scale;
}

/// Critically damped spring towards `target` (the elastic scroll pull-back).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace Engine::UI::Detail
