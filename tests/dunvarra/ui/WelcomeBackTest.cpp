// The reward for time away: what each time away pays, and whether the welcome-back popup shows it.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/common/AwayClock.h"
#include "dunvarra/common/AwayReward.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/WelcomeBackPopup.h"
#include "engine/FrameLoop.h"
#include "engine/ui/Text.h"

namespace {

using Dunvarra::Common::AwayReward;
using Dunvarra::Common::UserData;
using Dunvarra::Common::AwayClock::SetSource;
using Engine::BigInt;

// Plays absences by swapping the clock's source around the pause and resume notifications, so that
// hours or days pass without waiting.
class WelcomeBackTest : public MenuTestSupport::MenuFixture {
protected:
    void TearDown() override {
        // The fixed clock is removed before the base tears down, so it cannot reach into later
        // tests.
        SetSource({});
        MenuFixture::TearDown();
    }

    // The game goes to the background at `from` and comes back at `to` (seconds since 1970).
    void AwayBetween(std::int64_t from, std::int64_t to) {
        // Each time has to be in place before its notification, which takes its moment from the
        // clock. The frame at the end gives the popup a chance to appear.
        SetSource([from] { return from; });
        Engine::FrameLoop::NotifyApplicationPause(true);
        SetSource([to] { return to; });
        Engine::FrameLoop::NotifyApplicationPause(false);
        RunFrame();
    }

    static Dunvarra::UI::WelcomeBackPopup* Shown() {
        // Null when the top popup is of another type as well as when there is none.
        return dynamic_cast<Dunvarra::UI::WelcomeBackPopup*>(Dunvarra::UI::PopupManager::Top());
    }
};

TEST_F(WelcomeBackTest, TimeAwayPaysAShareOfTheStagesGoldPerMinuteUpToEightHours) {
    const int stage = UserData::Battle().Stage();
    // A stage's gold a minute, at the tables' share.
    const BigInt perStage = Dunvarra::Common::LocalDataManager::GetEnemyStatOfStage(stage).DropGold *
                            BigInt(Dunvarra::Common::LocalDataManager::GetStageHuddle(stage));
    const auto pays = [&](std::int64_t seconds) { return AwayReward::For(seconds, stage).gold; };
    // Guards the comparisons below: if a minute paid zero, they could hold without any reward.
    ASSERT_GT(pays(60), 0);
    struct Case {
        const char* what;
        std::int64_t seconds;
        std::int64_t paidSeconds;  // 0: nothing paid and no popup
    };
    // Less than a minute and a negative span pay nothing; three days, 259200 s, are paid as 28800
    // s.
    const Case cases[] = {
        {"no time", 0, 0},
        {"30 s", 30, 0},
        {"a minute", 60, 60},
        {"an hour", 3600, 3600},
        {"eight hours", 8 * 3600, 8 * 3600},
        {"three days: the cap", 3 * 86400, 8 * 3600},
        {"a clock set back a day", -86400, 0},
    };
    const std::int64_t base = 1900000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BigInt before = UserData::Currency().Gold();
        AwayBetween(base, base + c.seconds);
        const BigInt credited = UserData::Currency().Gold() - before;
        EXPECT_EQ(AwayReward::LastClaim().secondsPaid, c.paidSeconds);
        if (c.paidSeconds == 0) {
            EXPECT_EQ(credited, 0);
            EXPECT_EQ(Shown(), nullptr) << "no popup";
            continue;
        }
        EXPECT_EQ(credited, pays(c.paidSeconds));
        // Multiplied out to stay in whole numbers: the floor is a thousandth of perStage per
        // minute, so an hour must credit at least 0.06 of it.
        EXPECT_GE(credited * 60, perStage * c.paidSeconds / 1000) << "a fair share of auto battle's gold";
        ASSERT_NE(Shown(), nullptr) << "the welcome-back popup";
        EXPECT_NE(Shown()->View()->TMP_Body->GetText().find(
                      Dunvarra::UI::WelcomeBackPopup::DurationText(c.paidSeconds)),
                  std::string::npos);
        // Closed here so that the next case's popup check cannot find this one.
        Shown()->Close();
        EXPECT_EQ(Shown(), nullptr);
    }
    EXPECT_EQ(pays(3 * 86400), pays(8 * 3600));
    // The 9 odd seconds are dropped and the minutes padded to two digits.
    EXPECT_EQ(Dunvarra::UI::WelcomeBackPopup::DurationText(3 * 3600 + 5 * 60 + 9), "3 h 05 min");
}

}  // namespace
