#pragma once

#include <functional>

#include "engine/Routine.h"

namespace Kelvaro::Util {

/// A wait that any number of routines may await, any number of times: each co_await makes a
/// fresh engine wait.
class ReusableWait {
public:
    explicit constexpr ReusableWait(Engine::Wait (*make)()) : _make(make) {}
    Engine::Wait operator co_await() const { return _make(); }

private:
    Engine::Wait (*_make)();
};

/// Ready-made waits for timed routines. Each returns a routine to start or to co_await; its end
/// test runs at once and then once per frame after Update, so a wait whose condition already
/// holds (a duration of 0 or less, a predicate already met) ends without waiting a frame.
/// A missing predicate ends WaitUntil/WaitWhile at once and turns a combined wait into the plain
/// wait on its clock. Combined waits test the time first and call the predicate only when the
/// time alone does not decide.
class CoroutineUtil {
public:
    using Predicate = std::function<bool()>;

    /// Resumes after this frame has been rendered.
    static constexpr ReusableWait WaitForEndOfFrame{&Engine::WaitForEndOfFrame};
    /// Resumes after the next fixed step.
    static constexpr ReusableWait WaitForFixedUpdate{&Engine::WaitForFixedUpdate};

    /// Ends once `sec` seconds of scaled game time have passed.
    static Engine::Routine WaitForSeconds(double sec);
    /// Ends once `sec` seconds of game time ignoring the time scale have passed.
    static Engine::Routine WaitForSecondsUnscaled(double sec);
    /// Ends once `sec` seconds of real time have passed.
    static Engine::Routine WaitForSecondsRealtime(double sec);
    static Engine::Routine WaitUntil(Predicate predicate);
    static Engine::Routine WaitWhile(Predicate predicate);

    /// Game time is up, or the predicate holds.
    static Engine::Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
    /// Game time is up, and the predicate holds.
    static Engine::Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
    /// Game time is up, or the predicate fails.
    static Engine::Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
    /// Game time is up, and the predicate fails.
    static Engine::Routine WaitForSecondsAndWhile(double sec, Predicate predicate);

    // As the four above, on unscaled time.
    static Engine::Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);

    // As the four above, on real time.
    static Engine::Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

private:
    static Engine::Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                       bool isUntil);
    static Engine::Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                        bool isUntil);
    static Engine::Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                        bool isUntil);
};

}  // namespace Kelvaro::Util
