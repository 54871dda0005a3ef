/*
 * Builds every timed or conditional wait from a few coroutines that test their end condition,
 * yield one frame and test again. The public functions only choose a clock, a way of combining
 * time and predicate (Or, And) and a sense for the predicate (Until, While). Plain waits run
 * WaitOn or WaitForPredicate; combined ones pass through the PredicateJob member for their clock
 * into PredicateJobOn, where KeepWaiting decides. Each routine holds its own end time and
 * predicate, so waits do not affect one another.
 */
#include "kelvaro/util/CoroutineUtil.h"

#include <utility>

#include "engine/Time.h"

namespace Kelvaro::Util {

namespace {
using Clock = double (*)();

// Clock readings are sums of frame deltas; the tolerance keeps 0.1 s from ending a frame late
// because six sixtieths summed come out a hair short.
constexpr double TimeTolerance = 1e-9;

// The tolerance only ever ends a wait early, and by no more than a billionth of a second.
bool Reached(Clock clock, double endTime) {
    return clock() + TimeTolerance >= endTime;
}

// The end time is fixed once, before the loop, so a long frame does not push it back; the wait
// ends on the first check at or past it. Both reads must use the same clock, as the readings of
// different clocks are not comparable.
Engine::Routine WaitOn(Clock clock, double sec) {
    const double endTime = clock() + sec;
    while (!Reached(clock, endTime))
        co_await Engine::NextFrame();
}

// An until-condition is met when the predicate holds, a while-condition when it fails.
bool ConditionMet(const CoroutineUtil::Predicate& predicate, bool isUntil) {
    // The predicate must not be empty, since calling an empty std::function throws; both
    // coroutines that lead here test for that first.
    return predicate() == isUntil;
}

// The predicate is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller's temporary is gone, because the loop goes on in later frames.
Engine::Routine WaitForPredicate(CoroutineUtil::Predicate predicate, bool isUntil) {
    if (!predicate) co_return;
    while (!ConditionMet(predicate, isUntil))
        co_await Engine::NextFrame();
}

bool KeepWaiting(bool timeUp, const CoroutineUtil::Predicate& predicate, bool isOr, bool isUntil) {
    // Short-circuit order matters: the predicate runs only when the time test does not decide.
    if (isOr) return !timeUp && !ConditionMet(predicate, isUntil);
    // With And, the predicate is first asked once the time is up. A condition that was met earlier
    // but no longer is does not count: met from 0.2 s to 0.5 s of a 1 s wait, it keeps the routine
    // waiting until it is met again.
    return !timeUp || !ConditionMet(predicate, isUntil);
}

Engine::Routine PredicateJobOn(Clock clock, double sec, CoroutineUtil::Predicate predicate, bool isOr,
                               bool isUntil) {
    // KeepWaiting would call the predicate, so a missing one has to be handled before the loop.
    if (!predicate) {
        co_await WaitOn(clock, sec);
        co_return;
    }
    const double endTime = clock() + sec;
    // The clock is read again on every pass and its result handed to KeepWaiting as a plain bool,
    // which keeps that function independent of the clock.
    while (KeepWaiting(Reached(clock, endTime), predicate, isOr, isUntil))
        co_await Engine::NextFrame();
}

// Names for the two bool arguments, which would otherwise be easy to swap unnoticed in the calls
// below.
constexpr bool Or = true;
constexpr bool And = false;
constexpr bool Until = true;
constexpr bool While = false;
}  // namespace

// Not a coroutine itself: it hands back the routine WaitOn makes, as the functions below do with
// theirs.
Engine::Routine CoroutineUtil::WaitForSeconds(double sec) {
    return WaitOn(&Engine::Time::GameTime, sec);
}
Engine::Routine CoroutineUtil::WaitForSecondsUnscaled(double sec) {
    return WaitOn(&Engine::Time::UnscaledTime, sec);
}
Engine::Routine CoroutineUtil::WaitForSecondsRealtime(double sec) {
    return WaitOn(&Engine::Time::RealtimeSinceStartup, sec);
}
Engine::Routine CoroutineUtil::WaitUntil(Predicate predicate) {
    return WaitForPredicate(std::move(predicate), Until);
}
Engine::Routine CoroutineUtil::WaitWhile(Predicate predicate) {
    return WaitForPredicate(std::move(predicate), While);
}

// If the predicate starts to hold at 0.4 s of a 1 s wait, this ends at about 0.4 s and the And
// form at about 1 s; if it starts at 3 s, they end at about 1 s and 3 s.
Engine::Routine CoroutineUtil::WaitForSecondsOrUntil(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), Or, Until);
}
Engine::Routine CoroutineUtil::WaitForSecondsAndUntil(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), And, Until);
}
Engine::Routine CoroutineUtil::WaitForSecondsOrWhile(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), Or, While);
}
Engine::Routine CoroutineUtil::WaitForSecondsAndWhile(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), And, While);
}

Engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), Or, Until);
}
Engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), And, Until);
}
Engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), Or, While);
}
Engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), And, While);
}

Engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), Or, Until);
}
Engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), And, Until);
}
Engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), Or, While);
}
Engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), And, While);
}

// The three PredicateJob members differ only in the clock they pass on, so a change to the waiting
// rule belongs in KeepWaiting, where it reaches all of them.
Engine::Routine CoroutineUtil::WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                           bool isUntil) {
    return PredicateJobOn(&Engine::Time::GameTime, sec, std::move(predicate), isOr, isUntil);
}
Engine::Routine CoroutineUtil::WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                            bool isUntil) {
    return PredicateJobOn(&Engine::Time::UnscaledTime, sec, std::move(predicate), isOr, isUntil);
}
Engine::Routine CoroutineUtil::WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                            bool isUntil) {
    return PredicateJobOn(&Engine::Time::RealtimeSinceStartup, sec, std::move(predicate), isOr, isUntil);
}

}  // namespace Kelvaro::Util
