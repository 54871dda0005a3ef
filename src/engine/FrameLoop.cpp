/*
 * Drives a frame as a fixed sequence of calls into the static services, so the order of lines in
 * RunFrame is the contract other code relies on. Game time is set first, the fixed steps then
 * catch up with it, and destroys and scene loads wait until rendering is over. Outside code plugs
 * in through four events that all FrameLoop objects share, while the clock and the frame count
 * belong to the instance.
 */
#include "engine/FrameLoop.h"

#include "engine/FacadeReset.h"
#include "engine/Input.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/io/WebRequests.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {
struct Hooks {
    Event<> input;
    Event<float> physicsStep;
    Event<> afterUpdate;
    Event<> render;
};

// Built on first use, so listeners can be added even during static initialization of another
// source file.
Hooks& State() {
    static Hooks hooks;
    return hooks;
}

const FacadeReset::Registrar hooksReset{"FrameLoop", FacadeReset::ServiceOrder,
                                        [] { FrameLoop::ResetHooks(); }};
}  // namespace

void FrameLoop::RunFrame() {
    const double seconds = _clock.NextFrameSeconds();
    Time::BeginFrame(seconds, _clock.RealtimeSinceStartup());
    State().input.Invoke();  // backends feed the input of this frame here
    Input::BeginFrame();
    UI::EventSystem::ProcessInput();
    WebRequests::Poll();
    World::RunPendingStarts();
    RunFixedSteps();
    // Runs again because the fixed steps may have created behaviours, and their Start has to come
    // before their first Update.
    World::RunPendingStarts();
    World::RunUpdate();
    RoutineScheduler::RunUpdatePass();
    Audio::Advance(Time::UnscaledDeltaTime());
    World::RunLateUpdate();
    UI::CanvasUpdate::PerformUpdate();
    State().afterUpdate.Invoke();
    State().render.Invoke();
    RoutineScheduler::RunEndOfFramePass();
    World::FlushDestroys();
    SceneManager::ApplyPendingLoads();
    ++_framesRun;
}

void FrameLoop::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        RunFrame();
}

void FrameLoop::RunFixedSteps() {
    // Fixed steps follow scaled game time; the tolerance absorbs float step lengths summed in
    // double, so that 50 steps of 0.02 fit in one second.
    constexpr double tolerance = 1e-7;
    // With game time at 0.05 and steps due at 0.02, 0.04 and 0.06, two steps run and the third
    // waits for a later frame. The due time is read anew on each turn, so the step calls below
    // must move it forward for the loop to end.
    while (true) {
        const double next = Time::GameTimeOfNextFixedStep();
        if (next > Time::GameTime() + tolerance) break;
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        Physics::Step(Time::FixedDeltaTime());
        State().physicsStep.Invoke(Time::FixedDeltaTime());
        RoutineScheduler::RunFixedPass();
        Time::EndFixedStep();
    }
}

void FrameLoop::NotifyApplicationPause(bool paused) {
    World::BroadcastApplicationPause(paused);
}
void FrameLoop::NotifyApplicationQuit() {
    World::BroadcastApplicationQuit();
}

Event<>& FrameLoop::OnInput() {
    return State().input;
}
Event<float>& FrameLoop::OnPhysicsStep() {
    return State().physicsStep;
}
Event<>& FrameLoop::OnAfterUpdate() {
    return State().afterUpdate;
}
Event<>& FrameLoop::OnRender() {
    return State().render;
}

void FrameLoop::ResetHooks() {
    // Drops the listeners of all four hooks at once; whoever still needs one has to add it again.
    State() = Hooks{};
}

}  // namespace Engine
