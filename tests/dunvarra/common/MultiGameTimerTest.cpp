/*
 * Checks that a group of timers keyed by integer advances as one and fires in index order, and
 * that a taken or absent index yields null together with an error in the log.
 */
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/common/MultiGameTimer.h"
#include "support/FrameFixture.h"

using Dunvarra::Common::GameTimer;
using Dunvarra::Common::MultiGameTimer;

namespace {

TEST(MultiGameTimerTest, TimersAreKeyedAndAdvancedTogetherInIndexOrder) {
    MultiGameTimer timers;
    std::vector<int> fired;
    for (int index : {3, 1, 2}) {
        GameTimer* timer = timers.Add(index);
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->TimeOver()) << "added stopped";
        timer->StartTimer(1, [&fired, index] { fired.push_back(index); });
    }
    // 1.5 is past the alarm time of 1 that each timer was given, so a single call fires all three.
    // They were added as 3, 1, 2, so the expected order can come only from the keys.
    timers.ElapsedTime(1.5f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST(MultiGameTimerTest, TakenOrMissingIndexIsLoggedAndAnswersNull) {
    MultiGameTimer timers;
    GameTimer* kept = timers.Add(1);
    kept->StartTimer(4);
    TestSupport::LogCapture log;
    EXPECT_EQ(timers.Add(1), nullptr);
    EXPECT_EQ(timers.Get(1), kept);
    EXPECT_FLOAT_EQ(kept->AlarmTime(), 4) << "the existing timer stays as it was";
    EXPECT_EQ(timers.Get(2), nullptr);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].type, Engine::LogType::Error);
    EXPECT_EQ(log.entries[1].type, Engine::LogType::Error);
}

}  // namespace
