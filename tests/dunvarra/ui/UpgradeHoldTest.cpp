#include "dunvarra/ui/UpgradeHold.h"

#include <gtest/gtest.h>

#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"

namespace {

using Dunvarra::UI::UpgradeHold;

// The count a step asks for at every boundary of the rule, for both hold buttons: nothing until
// the start, one level, then tenfold at each whole second past the offset, up to the cap and no
// further however long the hold.
TEST(UpgradeHoldTest, TheStepCountOverHeldTimeAtEveryBoundaryAndTheCap) {
    struct Case {
        const char* button;
        UpgradeHold::Timing timing;
        float heldTime;
        int count;
    };
    constexpr UpgradeHold::Timing slot = Dunvarra::UI::UI_UpgradeSlot::HoldTiming;
    constexpr UpgradeHold::Timing panel = Dunvarra::UI::BattleUI_Upgrade::HoldTiming;
    const Case cases[] = {
        {"slot", slot, 0.0f, 0},
        {"slot", slot, 0.5f, 0},
        {"slot", slot, 0.501f, 1},
        {"slot", slot, 2.499f, 1},
        {"slot", slot, 2.5f, 10},
        {"slot", slot, 3.499f, 10},
        {"slot", slot, 3.5f, 100},
        {"slot", slot, 4.5f, 1000},
        {"slot", slot, 5.5f, 10000},
        {"slot", slot, 6.5f, 100000},
        {"slot", slot, 7.5f, 1000000},
        {"slot", slot, 8.5f, 10000000},
        {"slot", slot, 9.5f, 100000000},
        {"slot", slot, 10.499f, 100000000},
        {"slot", slot, 10.5f, UpgradeHold::MaxStepCount},
        {"slot", slot, 11.5f, UpgradeHold::MaxStepCount},
        {"slot", slot, 600.0f, UpgradeHold::MaxStepCount},
        {"panel", panel, 0.2f, 0},
        {"panel", panel, 0.201f, 1},
        {"panel", panel, 1.999f, 1},
        {"panel", panel, 2.0f, 10},
        {"panel", panel, 3.0f, 100},
        {"panel", panel, 9.999f, 100000000},
        {"panel", panel, 10.0f, UpgradeHold::MaxStepCount},
        {"panel", panel, 11.0f, UpgradeHold::MaxStepCount},
        {"panel", panel, 600.0f, UpgradeHold::MaxStepCount},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeHold(c.timing).StepCountAt(c.heldTime), c.count)
            << c.button << " held " << c.heldTime;
}

// Frame by frame at 60 frames a second: the first step comes on the first frame held past the
// start, then one per interval (within a frame of its end: the wait counts down in frame steps), each asking
// the count of its moment; a release ends the steps at once, and the ending click buys only when no step
// came.
TEST(UpgradeHoldTest, StepsComeEveryIntervalFromTheStartAndTheEndingClickBuysOnlyWithoutOne) {
    struct Case {
        const char* button;
        UpgradeHold::Timing timing;
    };
    const Case cases[] = {
        {"slot", Dunvarra::UI::UI_UpgradeSlot::HoldTiming},
        {"panel", Dunvarra::UI::BattleUI_Upgrade::HoldTiming},
    };
    constexpr float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UpgradeHold hold(c.timing);
        hold.Press();
        int steps = 0;
        int lastStep = 0;
        for (int frame = 1; frame <= 60 * 12; ++frame) {
            const int count = hold.Advance(dt);
            if (count == 0) continue;
            EXPECT_EQ(count, hold.StepCountAt(hold.HeldTime())) << "frame " << frame;
            if (steps == 0) {
                EXPECT_GT(hold.HeldTime(), c.timing.startAfter);
                EXPECT_LE(hold.HeldTime() - dt, c.timing.startAfter) << "a frame late";
            } else {
                const float between = static_cast<float>(frame - lastStep) * dt;
                EXPECT_GE(between, c.timing.interval - 1e-4f) << "frame " << frame;
                EXPECT_LE(between, c.timing.interval + dt + 1e-4f) << "frame " << frame;
            }
            lastStep = frame;
            ++steps;
        }
        EXPECT_EQ(hold.HoldStepCount(), UpgradeHold::MaxStepCount);
        hold.Release();
        EXPECT_EQ(hold.Advance(dt), 0) << "no step after the release";
        EXPECT_EQ(hold.HeldTime(), 0.0f);
        EXPECT_FALSE(hold.TakeClick()) << "the click that ends a hold that stepped";

        hold.Press();
        while (hold.HeldTime() + dt <= c.timing.startAfter)
            EXPECT_EQ(hold.Advance(dt), 0);
        hold.Release();
        EXPECT_TRUE(hold.TakeClick()) << "a short press is a tap";
    }
}

}  // namespace
