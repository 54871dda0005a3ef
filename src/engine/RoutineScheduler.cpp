/*
 * Runs coroutines as timed routines. Start takes over a coroutine and runs it to its first wait;
 * the awaiters then store in its RoutineTask what it waits for and which coroutine of the chain to
 * resume. The three passes test those waits in start order and resume the tasks that are due.
 * Finished or stopped tasks are retired at once, but their slots return to the free list only when
 * no pass is walking the order list. All of this shares one static SchedulerState.
 */
#include "engine/RoutineScheduler.h"

#include <deque>
#include <exception>
#include <vector>

#include "engine/FacadeReset.h"
#include "engine/Time.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
struct SchedulerState {
    std::deque<RoutineTask> storage;  // stable addresses; slots are reused
    std::vector<RoutineTask*> free;
    std::vector<RoutineTask*> order;  // start order
    std::int64_t fixedSteps = 0;
    // Counts passes of all three kinds, so an end-of-frame wait can tell whether it was registered
    // before the current pass.
    std::uint64_t passSerial = 0;
    // Above zero while RunPass walks the order list; Compact leaves the list alone until it is
    // back at zero.
    int passDepth = 0;
    int running = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// A reused slot keeps its generation from the last Retire, which is what tells its new handle from
// the old ones.
RoutineTask& Allocate() {
    SchedulerState& s = State();
    if (!s.free.empty()) {
        RoutineTask* task = s.free.back();
        s.free.pop_back();
        return *task;
    }
    return s.storage.emplace_back();
}

// The early return keeps a second call from lowering the running count twice. The slot stays in
// the order list until Compact. Raising the generation makes old handles stale: a handle taken at
// generation 1 no longer matches once the slot is at 2.
void Retire(RoutineTask& task) {
    if (!task.inUse) return;
    // Destroying the root destroys every nested routine it owns.
    if (task.root) task.root.destroy();
    task.root = {};
    task.leaf = {};
    task.predicate = nullptr;
    task.awaited = {};
    task.inUse = false;
    ++task.generation;
    --State().running;
}

void Resume(RoutineTask& task) {
    // Cleared before resuming, because the coroutine may register its next wait during the call;
    // clearing it afterwards would erase that wait.
    task.kind = WaitKind::None;
    // While this is set, Stop only leaves a request, since a coroutine must not be destroyed while
    // it executes. The request is honoured below, once control is back.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.finished || task.stopRequested) Retire(task);
}

// A slot becomes free only as it leaves the order list, so a reused task is never listed twice.
void Compact() {
    SchedulerState& s = State();
    if (s.passDepth != 0) return;
    std::erase_if(s.order, [&s](RoutineTask* task) {
        if (task->inUse) return false;
        s.free.push_back(task);
        return true;
    });
}

// Clock readings are sums of frame deltas; the tolerance keeps 0.1 s from ending a frame late
// because six sixtieths summed come out a hair short.
constexpr double TimeTolerance = 1e-9;

bool Reached(double now, double until) {
    return now + TimeTolerance >= until;
}

// Tests the waits of the update pass; fixed-step and end-of-frame waits fall to the default and
// are left to their own passes. Demanding a later frame means that even a wait of 0 seconds
// registered in frame 10 ends in frame 11 at the earliest, and that predicates are not called
// again in the frame of registration.
bool Satisfied(const RoutineTask& task, std::int64_t frame) {
    const bool laterFrame = task.registeredFrame < frame;
    switch (task.kind) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::GameSeconds:
            return laterFrame && Reached(Time::GameTime(), task.until);
        case WaitKind::UnscaledSeconds:
            return laterFrame && Reached(Time::UnscaledTime(), task.until);
        case WaitKind::RealSeconds:
            return laterFrame && Reached(Time::RealtimeSinceStartup(), task.until);
        case WaitKind::Until:
            return laterFrame && task.predicate();
        case WaitKind::While:
            return laterFrame && !task.predicate();
        case WaitKind::Routine:
            // Needs no later frame: if the awaited routine ends earlier in this pass, the waiting
            // one goes on in the same pass.
            return !task.awaited.IsRunning();
        default:
            return false;
    }
}

template <typename Ready>
void RunPass(Ready ready) {
    SchedulerState& s = State();
    ++s.passSerial;
    ++s.passDepth;
    // The count is taken up front, so routines started during the pass, which have already run
    // their first segment, are not visited. Indexing is needed because starting one may reallocate
    // the vector.
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *s.order[i];
        if (task.inUse && !task.running && ready(task)) Resume(task);
    }
    --s.passDepth;
    Compact();
}

const FacadeReset::Registrar schedulerReset{"RoutineScheduler", FacadeReset::WorldOrder,
                                            [] { RoutineScheduler::Reset(); }};
}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine) return {};
    RoutineTask& task = Allocate();
    // Read before the first segment runs: if the routine ends there, Retire raises the generation
    // and the returned handle is already stale.
    const std::uint32_t generation = task.generation;
    task.root = routine.Release();
    task.leaf = task.root;
    task.owner = owner;
    task.inUse = true;
    task.finished = false;
    task.stopRequested = false;
    task.kind = WaitKind::None;
    // Must be set before Resume, as the awaiters reach the task through the promise.
    task.root.promise().task = &task;
    State().order.push_back(&task);
    ++State().running;
    Resume(task);
    Compact();
    return RoutineHandle(&task, generation);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.IsRunning()) return;
    RoutineTask& task = *handle._task;
    if (task.running) {
        task.stopRequested = true;  // a routine stopping itself: end at its next wait
        return;
    }
    Retire(task);
    Compact();
}

void RoutineScheduler::RunFixedPass() {
    // A wait registered during or after step 5 is stamped 5 and resumes in step 6, so a routine
    // advances once per step.
    const std::int64_t step = ++State().fixedSteps;
    RunPass([step](const RoutineTask& task) {
        return task.kind == WaitKind::FixedUpdate && task.registeredFixedStep < step;
    });
}

void RoutineScheduler::RunUpdatePass() {
    const std::int64_t frame = Time::FrameCount();
    RunPass([frame](const RoutineTask& task) { return Satisfied(task, frame); });
}

void RoutineScheduler::RunEndOfFramePass() {
    // The serial RunPass is about to assign. With 7 passes done this is 8: a wait stamped 7 in the
    // update pass resumes now, while one registered during this pass is stamped 8 and stays for a
    // later one.
    const std::uint64_t pass = State().passSerial + 1;
    RunPass([pass](const RoutineTask& task) {
        return task.kind == WaitKind::EndOfFrame && task.registeredPass < pass;
    });
}

int RoutineScheduler::RunningCount() {
    return State().running;
}

void RoutineScheduler::Reset() {
    SchedulerState& s = State();
    for (RoutineTask& task : s.storage) {
        if (task.inUse && task.root) task.root.destroy();
    }
    s = SchedulerState{};
}

// Stores all three stamps whatever the kind; each pass reads its own. A duration becomes an
// absolute deadline here: waiting 1.5 s at game time 12.0 gives 13.5.
void RoutineScheduler::Suspend(RoutineTask& task, Routine::Handle leaf, Wait& wait) {
    const SchedulerState& s = State();
    task.leaf = leaf;
    task.kind = wait.kind;
    task.registeredFrame = Time::FrameCount();
    task.registeredFixedStep = s.fixedSteps;
    task.registeredPass = s.passSerial;
    switch (wait.kind) {
        case WaitKind::GameSeconds:
            task.until = Time::GameTime() + wait.seconds;
            break;
        case WaitKind::UnscaledSeconds:
            task.until = Time::UnscaledTime() + wait.seconds;
            break;
        case WaitKind::RealSeconds:
            task.until = Time::RealtimeSinceStartup() + wait.seconds;
            break;
        default:
            break;
    }
    task.predicate = std::move(wait.predicate);
}

void RoutineScheduler::SuspendOnHandle(RoutineTask& task, Routine::Handle leaf, RoutineHandle awaited) {
    task.leaf = leaf;
    task.kind = WaitKind::Routine;
    task.awaited = awaited;
    task.registeredFrame = Time::FrameCount();
}

// The generation check rejects handles to an earlier user of the slot. A routine asked to stop
// counts as ended, although its frame lives until its next wait.
bool RoutineScheduler::IsRunning(const RoutineTask* task, std::uint32_t generation) {
    return task != nullptr && task->inUse && task->generation == generation && !task->stopRequested;
}

// ---- Routine and its awaiters ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        // Emptying the source leaves one owner for the frame, so it is destroyed once.
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// When a nested routine ends, the parent becomes the leaf again and continues directly, within the
// same Resume call. With no parent, or after an exception has marked the chain finished, the no-op
// coroutine hands control back to Resume, which retires the task.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineTask* owner = promise.task;
    if (owner != nullptr && promise.continuation && !owner->finished) {
        owner->leaf = promise.continuation;
        return promise.continuation;
    }
    if (owner != nullptr) owner->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(std::string("Routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::Exception("Routine ended by an unknown exception");
    }
    // The whole chain ends: the awaiting routines must not go on as if this one had succeeded.
    if (task != nullptr) task->finished = true;
}

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::IsRunning(_task, _generation);
}

// A condition that already holds does not suspend at all. A missing predicate counts as ready, so
// Satisfied never calls an empty function.
bool Wait::await_ready() {
    switch (kind) {
        case WaitKind::Until:
            return !predicate || predicate();
        case WaitKind::While:
            return !predicate || !predicate();
        default:
            return false;
    }
}

void Wait::await_suspend(Routine::Handle waiting) {
    RoutineTask* task = waiting.promise().task;
    if (task == nullptr) {
        Log::Error("A routine waited without being started on a behaviour; it will never resume.");
        return;
    }
    RoutineScheduler::Suspend(*task, waiting, *this);
}

void HandleAwaiter::await_suspend(Routine::Handle waiting) const {
    RoutineTask* task = waiting.promise().task;
    if (task != nullptr) RoutineScheduler::SuspendOnHandle(*task, waiting, handle);
}

// The child takes on the parent's task, so its waits are stored there too, and it starts at once
// without waiting for a pass.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    RoutineTask* task = parent.promise().task;
    promise_type& promise = child._handle.promise();
    promise.task = task;
    promise.continuation = parent;
    if (task != nullptr) task->leaf = child._handle;
    return child._handle;
}

Wait NextFrame() {
    return Wait{WaitKind::NextFrame, 0.0, nullptr};
}
// The time counts from the moment the routine suspends on the wait, not from this call.
Wait WaitForSeconds(double seconds) {
    return Wait{WaitKind::GameSeconds, seconds, nullptr};
}
Wait WaitForSecondsUnscaled(double seconds) {
    return Wait{WaitKind::UnscaledSeconds, seconds, nullptr};
}
Wait WaitForSecondsRealtime(double seconds) {
    return Wait{WaitKind::RealSeconds, seconds, nullptr};
}
Wait WaitForEndOfFrame() {
    return Wait{WaitKind::EndOfFrame, 0.0, nullptr};
}
Wait WaitForFixedUpdate() {
    return Wait{WaitKind::FixedUpdate, 0.0, nullptr};
}
Wait WaitUntil(std::function<bool()> predicate) {
    return Wait{WaitKind::Until, 0.0, std::move(predicate)};
}
Wait WaitWhile(std::function<bool()> predicate) {
    return Wait{WaitKind::While, 0.0, std::move(predicate)};
}

}  // namespace Engine
