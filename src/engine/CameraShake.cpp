/*
 * Keeps one shake for the whole program and turns it into a camera offset on demand. Shake records
 * a start time, length and strength, and OffsetAt derives the offset from those and the time it is
 * given. Nothing is updated per frame, so reading an offset changes no state.
 */
#include "engine/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/FacadeReset.h"
#include "engine/Time.h"

namespace Engine {

namespace {
struct ShakeState {
    double start = 0.0;
    float seconds = 0.0f;
    float strength = 0.0f;
    bool enabled = true;
};

ShakeState& State() {
    static ShakeState state;
    return state;
}

const FacadeReset::Registrar cameraShakeReset{"CameraShake", FacadeReset::ServiceOrder,
                                              [] { CameraShake::Reset(); }};

float Remaining(const ShakeState& state, double now) {
    // Returning here for a zero length also keeps the division below from dividing by zero.
    if (state.seconds <= 0.0f || now - state.start >= state.seconds) return 0.0f;
    const auto left = static_cast<float>(1.0 - (now - state.start) / state.seconds);
    return std::clamp(left, 0.0f, 1.0f);
}
}  // namespace

void CameraShake::Shake(float strength, float seconds) {
    ShakeState& state = State();
    const double now = Time::UnscaledTime();
    // The running shake's strength is faded linearly before comparing: 0.4 at half time counts as
    // 0.2, so a new 0.2 is dropped while 0.3 takes over.
    if (strength * Remaining(state, now) > 0.0f && state.strength * Remaining(state, now) >= strength) return;
    state.start = now;
    state.seconds = seconds;
    state.strength = strength;
}

Vector3 CameraShake::OffsetAt(double now) {
    const ShakeState& state = State();
    const float left = Remaining(state, now);
    if (!state.enabled || left <= 0.0f) return Vector3(0.0f);
    // Two unrelated frequencies so the eye wanders instead of swinging on a line; the square of
    // what is left makes the end soft.
    const auto t = static_cast<float>(now - state.start);
    const float amplitude = state.strength * left * left;
    return {amplitude * std::sin(t * 47.0f), amplitude * 0.7f * std::sin(t * 61.0f + 1.3f), 0.0f};
}

Vector3 CameraShake::Offset() {
    return OffsetAt(Time::UnscaledTime());
}

bool CameraShake::Enabled() {
    return State().enabled;
}
// Leaves the running shake's timing alone, so turning shakes back on midway shows the rest of it.
void CameraShake::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void CameraShake::Reset() {
    State() = {};
}

}  // namespace Engine
