/*
 * Drives a GameTimer by hand through ElapsedTime, without a clock or frame loop, and checks when
 * its alarm fires and what state it is left in. The first two tests walk tables of cases, each on
 * a new timer, so no case depends on another. The later tests keep one timer through a sequence of
 * calls, where each expectation rests on the steps before it. Listeners report back through
 * captured references.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/common/GameTimer.h"

using Dunvarra::Common::GameTimer;

namespace {
// NaN can mark "not started" because zero and negative alarms are meaningful arguments. It
// compares unequal even to itself, so it has to be detected with std::isnan.
constexpr float NotStarted = std::numeric_limits<float>::quiet_NaN();

TEST(GameTimerTest, AlarmFiresOnlyWhenTheTimeStrictlyExceedsIt) {
    struct Case {
        const char* name;
        float alarm;  // NotStarted: a new timer, never started
        bool repeat;
        std::vector<float> deltas;
        int fires;
        float time;
        bool timeOver;
    };
    // A repeating timer takes off one alarm length per call, however long the delta: 2.5 against
    // an alarm of 1 fires once and leaves 1.5. The next call fires again even with a delta of 0,
    // since 1.5 still exceeds 1, and leaves 0.5.
    const Case cases[] = {
        {"a new timer is stopped", NotStarted, false, {5}, 0, 0, true},
        {"a negative alarm means none: runs, never fires", -3, false, {1, 100}, 0, 101, false},
        {"equal to the alarm does not fire", 1, false, {0.5f, 0.5f}, 0, 1, false},
        {"past the alarm fires once, clamps and stops", 1, false, {0.5f, 0.5f, 0.25f, 7}, 1, 1, true},
        {"repeat fires once for a long delta", 1, true, {2.5f}, 1, 1.5f, false},
        {"repeat fires again on a zero advance", 1, true, {2.5f, 0}, 2, 0.5f, false},
        {"repeat keeps counting", 1, true, {0.75f, 0.75f, 0.75f}, 2, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTimer timer;
        int fires = 0;
        // Registered apart from StartTimer, so that the case which never starts its timer is
        // counted too.
        timer.AddAlarmListener([&fires] { ++fires; });
        timer.SetRepeat(c.repeat);
        if (!std::isnan(c.alarm)) timer.StartTimer(c.alarm);
        for (float delta : c.deltas)
            timer.ElapsedTime(delta);
        EXPECT_EQ(fires, c.fires);
        EXPECT_FLOAT_EQ(timer.Time(), c.time);
        EXPECT_EQ(timer.TimeOver(), c.timeOver);
        // A negative alarm such as -3 must not be readable as a negative time.
        EXPECT_GE(timer.AlarmTime(), 0.0f);
    }
}

enum class Step { StartFor2, AdvanceHalf, Stop, Resume, SetTime3, ResetTimer, ResetAndStop, SetAlarm2 };

void Apply(GameTimer& timer, Step step) {
    switch (step) {
        case Step::StartFor2:
            timer.StartTimer(2);
            break;
        case Step::AdvanceHalf:
            timer.ElapsedTime(0.5f);
            break;
        case Step::Stop:
            timer.Stop();
            break;
        case Step::Resume:
            timer.ResumeTimer();
            break;
        case Step::SetTime3:
            timer.SetTime(3);
            break;
        case Step::ResetTimer:
            timer.ResetTimer(false);
            break;
        case Step::ResetAndStop:
            timer.ResetAndStop();
            break;
        case Step::SetAlarm2:
            timer.SetAlarmTime(2);
            break;
    }
}

TEST(GameTimerTest, RemainTimeAndElapsedRateFollowTheStateAndTheAlarm) {
    using enum Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float remain;
        float rate;
    };
    // With an alarm at 2, half a unit gives 2 - 0.5 = 1.5 remaining and a rate of 0.5 / 2 = 0.25.
    // A stopped timer with an alarm reads as finished, 0 and 1, until it is resumed. A rate of -1
    // means there is no alarm to measure against.
    const Case cases[] = {
        {"new timer", {}, 0, -1},
        {"running", {StartFor2, AdvanceHalf}, 1.5f, 0.25f},
        {"stopped mid-way", {StartFor2, AdvanceHalf, Stop}, 0, 1},
        {"resumed", {StartFor2, AdvanceHalf, Stop, Resume}, 1.5f, 0.25f},
        {"time set past the alarm", {StartFor2, SetTime3}, 0, 1},
        {"reset: counting without an alarm", {StartFor2, AdvanceHalf, ResetTimer}, 0, -1},
        {"reset and stopped", {StartFor2, ResetAndStop}, 0, -1},
        {"alarm set without starting", {SetAlarm2}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTimer timer;
        for (Step step : c.steps)
            Apply(timer, step);
        EXPECT_FLOAT_EQ(timer.RemainTime(), c.remain);
        EXPECT_FLOAT_EQ(timer.ElapsedRate(), c.rate);
    }
}

TEST(GameTimerTest, ListenerMayReArmTheTimerItIsCalledFrom) {
    GameTimer timer;
    std::vector<float> firedAt;
    timer.StartTimer(1, [&] {
        firedAt.push_back(timer.Time());
        // Re-arms on the first firing alone. No callback is passed, so the listener already
        // registered serves the second alarm as well.
        if (firedAt.size() == 1) timer.StartTimer(2);
    });
    timer.ElapsedTime(1.5f);
    EXPECT_FALSE(timer.TimeOver()) << "the re-armed state holds after the listener";
    // The half unit by which 1.5 overshot the alarm is not carried into the new run.
    EXPECT_FLOAT_EQ(timer.Time(), 0);
    EXPECT_FLOAT_EQ(timer.AlarmTime(), 2);
    timer.ElapsedTime(2.5f);
    // The listener sees the time clamped to the alarm, 1 and 2, not the advanced 1.5 and 2.5.
    EXPECT_EQ(firedAt, (std::vector<float>{1, 2}));
    EXPECT_TRUE(timer.TimeOver());
}

TEST(GameTimerTest, StartTimerAddsItsCallbackEveryTimeAndListenersCanBeRemoved) {
    GameTimer timer;
    int fires = 0;
    const auto count = [&fires] { ++fires; };
    const Engine::ListenerId first = timer.StartTimer(1, count);
    const Engine::ListenerId second = timer.StartTimer(1, count);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // Without a callback nothing is registered and the id is 0, yet the two earlier listeners
    // stay.
    EXPECT_EQ(timer.StartTimer(1), 0u);
    timer.ElapsedTime(2);
    EXPECT_EQ(fires, 2) << "listeners are added, never replaced";
    timer.RemoveAlarmListener(first);
    // Invokes the remaining listener although the timer has already run out.
    timer.StopAndInvoke();
    EXPECT_EQ(fires, 3);
    EXPECT_TRUE(timer.TimeOver());
    timer.ResetTimer(false);
    timer.StopAndInvoke();
    EXPECT_EQ(fires, 4) << "ResetTimer(false) keeps the listeners";
    // Passing true drops the listeners, so this invocation adds nothing; the listener added next
    // is removed before it can run. The count therefore stays at 4.
    timer.ResetTimer(true);
    timer.StopAndInvoke();
    timer.AddAlarmListener(count);
    timer.RemoveAllAlarmListener();
    timer.StopAndInvoke();
    EXPECT_EQ(fires, 4);
}

TEST(GameTimerTest, ReStartKeepsTheAlarmAndResetAndStopClearsIt) {
    GameTimer timer;
    int fires = 0;
    timer.StartTimer(1, [&fires] { ++fires; });
    timer.ElapsedTime(2);
    timer.ReStartTimer();
    EXPECT_FALSE(timer.TimeOver());
    EXPECT_FLOAT_EQ(timer.Time(), 0);
    // The alarm of 1 survived the restart, so 1.5 exceeds it and fires a second time.
    timer.ElapsedTime(1.5f);
    EXPECT_EQ(fires, 2);
    timer.ResetAndStop();
    EXPECT_TRUE(timer.TimeOver());
    EXPECT_FLOAT_EQ(timer.AlarmTime(), 0);
    // Resuming with the alarm cleared to 0 must not fire at once, although any positive time
    // exceeds 0.
    timer.ResumeTimer();
    timer.ElapsedTime(5);
    EXPECT_EQ(fires, 2) << "no alarm left to fire";
}

}  // namespace
