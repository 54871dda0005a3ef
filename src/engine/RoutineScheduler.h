#pragma once

#include <cstdint>
#include <functional>

#include "engine/Routine.h"

namespace Engine {

class Behaviour;

/// Book-keeping of one started routine chain (the root and whatever it awaits).
struct RoutineTask {
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost suspended routine of the chain
    Behaviour* owner = nullptr;
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    RoutineHandle awaited;
    std::int64_t registeredFrame = 0;
    std::int64_t registeredFixedStep = 0;
    std::uint64_t registeredPass = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

/// Runs timed routines. Started routines are resumed in start order, in three passes of the
/// frame: after each fixed step, after Update, and at the end of the frame.
class RoutineScheduler {
public:
    /// Runs the first segment at once; the handle is not running if the routine already ended.
    static RoutineHandle Start(Routine routine, Behaviour* owner);
    /// Ends the routine chain; a routine that stops itself ends at its next wait.
    static void Stop(RoutineHandle handle);

    static void RunFixedPass();
    static void RunUpdatePass();
    static void RunEndOfFramePass();

    static int RunningCount();
    static void Reset();

    // For the awaiters.
    static void Suspend(RoutineTask& task, Routine::Handle leaf, Wait& wait);
    static void SuspendOnHandle(RoutineTask& task, Routine::Handle leaf, RoutineHandle awaited);
    static bool IsRunning(const RoutineTask* task, std::uint32_t generation);
};

}  // namespace Engine
