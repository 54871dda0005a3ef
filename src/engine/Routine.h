#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

struct RoutineTask;

/// A timed routine: a coroutine the frame loop resumes. Write it as `Routine CO_Name(args)` and
/// take parameters by value (a reference parameter dangles once the caller's frame is gone).
/// Inside, `co_await` one of the waits below, another Routine (runs nested, at once) or a
/// RoutineHandle (waits until that routine has ended).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }

    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

/// What a suspended routine waits for.
enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    GameSeconds,
    UnscaledSeconds,
    RealSeconds,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
    Routine,
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    Handle continuation;  // the routine that awaits this one, if nested

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

/// A started routine. Copyable and cheap; reads as not running once the routine has ended or
/// was stopped, even if its slot was reused by a later routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineTask* task, std::uint32_t generation) : _task(task), _generation(generation) {}
    RoutineTask* _task = nullptr;
    std::uint32_t _generation = 0;
};

/// One of the engine's waits; made by the functions below.
struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready();
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after Update.
Wait NextFrame();
/// Resumes in the first frame, after this one, in which `seconds` of scaled game time have passed.
Wait WaitForSeconds(double seconds);
/// As WaitForSeconds, on game time ignoring the time scale.
Wait WaitForSecondsUnscaled(double seconds);
/// As WaitForSeconds, on real time.
Wait WaitForSecondsRealtime(double seconds);
/// Resumes after this frame has been rendered.
Wait WaitForEndOfFrame();
/// Resumes after the next fixed step.
Wait WaitForFixedUpdate();
/// Goes on at once if the predicate already holds, else tests it once per frame after Update.
Wait WaitUntil(std::function<bool()> predicate);
/// Goes on at once if the predicate is already false, else tests it once per frame.
Wait WaitWhile(std::function<bool()> predicate);

/// Awaiting a handle waits until that routine has ended (at once if it is not running).
struct HandleAwaiter {
    RoutineHandle handle;
    bool await_ready() const { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(RoutineHandle handle) {
    return HandleAwaiter{handle};
}

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

}  // namespace Engine
