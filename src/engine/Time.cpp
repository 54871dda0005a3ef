/*
 * Keeps the engine clock in one shared state object that the Time functions read and write.
 * BeginFrame advances the frame clocks; BeginFixedStep and EndFixedStep bracket one fixed step,
 * and between them DeltaTime and GameTime answer from the fixed-step clock, so the same game code
 * works in both kinds of update.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/FacadeReset.h"

namespace Engine {

namespace {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;  // frames begun so far
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

const FacadeReset::Registrar timeReset{"Time", FacadeReset::ServiceOrder, [] { Time::Reset(); }};
}  // namespace

float Time::DeltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::GameTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().realtime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero; with a zero step the fixed clock would stand still and
    // the next step would stay due forever.
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}
bool Time::InFixedTimeStep() {
    return State().inFixedStep;
}
double Time::GameTimeOfNextFixedStep() {
    return State().fixedTime + State().fixedDeltaTime;
}

void Time::BeginFrame(double frameSeconds, double realtime) {
    TimeState& s = State();
    ++s.frameCount;
    s.realtime = realtime;
    // With the default limit, a 0.5 s frame counts as 1/3 s and a negative one as 0. The time
    // scale is applied after the cut, so at scale 2 that frame still moves game time by 2/3 s.
    const double unscaled = std::clamp(frameSeconds, 0.0, static_cast<double>(s.maximumDeltaTime));
    s.unscaledDeltaTime = static_cast<float>(unscaled);
    s.deltaTime = static_cast<float>(unscaled * s.timeScale);
    s.unscaledTime += unscaled;
    s.gameTime += unscaled * s.timeScale;
}

void Time::BeginFixedStep() {
    TimeState& s = State();
    s.inFixedStep = true;
    // Advances before the step's callbacks run, so the first step at the default length sees a
    // game time of 0.02, not 0.
    s.fixedTime += s.fixedDeltaTime;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

void Time::Reset() {
    State() = TimeState{};
}

}  // namespace Engine
