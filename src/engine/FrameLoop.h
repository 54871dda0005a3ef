#pragma once

#include <cstdint>

#include "engine/Clock.h"
#include "engine/Event.h"

namespace Engine {

/// Runs frames. One frame: input -> pending Starts -> fixed steps (FixedUpdate, physics step,
/// routines waiting for the fixed step) -> Update -> routines -> audio -> LateUpdate -> after-update
/// passes -> render -> end-of-frame routines -> deferred destroys -> scene loads.
class FrameLoop {
public:
    explicit FrameLoop(Clock& clock) : _clock(clock) {}

    void RunFrame();
    void RunFrames(std::int64_t count);
    std::int64_t FramesRun() const { return _framesRun; }

    /// Tells every behaviour that the application was paused or resumed.
    static void NotifyApplicationPause(bool paused);
    /// Tells every behaviour that the application is quitting.
    static void NotifyApplicationQuit();

    // Where services and backends plug into the frame; cleared by the facade reset.
    static Event<>& OnInput();
    /// Raised once per fixed step with the step length, after FixedUpdate.
    static Event<float>& OnPhysicsStep();
    static Event<>& OnAfterUpdate();
    static Event<>& OnRender();

    static void ResetHooks();

private:
    void RunFixedSteps();

    Clock& _clock;
    std::int64_t _framesRun = 0;
};

}  // namespace Engine
