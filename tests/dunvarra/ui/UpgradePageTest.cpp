/*
 * Checks buying levels on the upgrade page by tap and by hold, against prices summed independently
 * from the price graphs. The fixture opens the page first; a test then sets the gold, works a
 * slot's button and compares level and gold, in several cases after reloading them from the saved
 * files. A tap buys one level or shows a toast when gold is short, while a hold buys in growing
 * steps, shows no toast, and its ending click buys nothing.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "dunvarra/ui/UpgradePurchase.h"
#include "engine/ui/Button.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;

class UpgradePageTest : public MenuTestSupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Tap(*Menus().BTN_Upgrades);
    }

    Dunvarra::UI::UI_UpgradeSlot& Slot(E_UpgradeCategory category) const {
        for (auto* slot : Root().Page_Upgrade()->Contents()->Slots())
            if (slot->UpgCate() == category) return *slot;
        // A missing slot ends the test with an exception, so callers can use the returned
        // reference without a check.
        throw std::logic_error("no slot");
    }

    static void SetGold(const BigInt& gold) { UserData::Currency().SetGold(gold); }

    // The price of levels from .. to - 1, one at a time, as single purchases pay them.
    static BigInt PriceOf(const char* graph, int from, int to) {
        // The range is half open: from 1 to 3 adds the prices at levels 1 and 2, and equal bounds
        // give zero, which the case without gold relies on.
        BigInt sum;
        for (int level = from; level < to; ++level)
            sum += Dunvarra::Common::LocalDataManager::SamplePowGraph(graph, level);
        return sum;
    }

    // What the saved files hold: the level and the gold.
    std::pair<int, BigInt> Saved(E_UpgradeCategory category) {
        // Loading replaces the live level and gold with the stored ones, so a purchase that was
        // never saved shows up as the old values.
        UserData::Load(UserData::E_UserDataType::Upgrade);
        UserData::Load(UserData::E_UserDataType::Currency);
        return {UserData::GetCurLevel(category), UserData::Currency().Gold()};
    }
};

TEST_F(UpgradePageTest, ATapBuysOneLevelAndWithoutGoldShowsTheToastAndChangesNothing) {
    auto& slot = Slot(E_UpgradeCategory::Atk);
    const BigInt price = UserData::GetUpgradeCost(E_UpgradeCategory::Atk);
    // The 7 left over proves the exact price was charged, and is too little for the second tap.
    SetGold(price + BigInt(7));
    Tap(*slot.BTN_Upgrade);
    EXPECT_EQ(Saved(E_UpgradeCategory::Atk), std::make_pair(2, BigInt(7)));
    EXPECT_EQ(slot.TMP_CurLevel->GetText(), "Lv.2");

    TestSupport::ToastRecorder toasts;
    Tap(*slot.BTN_Upgrade);
    EXPECT_EQ(Saved(E_UpgradeCategory::Atk), std::make_pair(2, BigInt(7)));
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].itemType, Dunvarra::Common::E_ItemType::GOLD);
}

TEST_F(UpgradePageTest, ATenSecondHoldBuysInBoundedStepsAndPaysTheExactPrice) {
    auto& slot = Slot(E_UpgradeCategory::Hp);
    // Far more than a 64-bit integer holds, so gold does not limit the hold and the payment has to
    // be exact in big numbers.
    const BigInt start = BigInt::Parse("1000000000000000000000000000000").value();
    SetGold(start);
    long long maxPricesInAFrame = 0;
    long long before = Dunvarra::UI::UpgradePurchase::PricesRead();
    // The callback turns the running total of prices read into a per-frame difference and keeps
    // the largest, since the limit applies to a single call and not to the whole hold.
    Hold(*slot.BTN_Upgrade, 10.0, [&] {
        const long long now = Dunvarra::UI::UpgradePurchase::PricesRead();
        maxPricesInAFrame = std::max(maxPricesInAFrame, now - before);
        before = now;
    });
    // Read before the release, which ends the hold. At 10 s, 8.5 s have passed since the 1.5 s
    // offset: eight whole seconds, so 10 to the 8th.
    EXPECT_EQ(slot.HoldStepCount(), 100000000) << "the count grew tenfold per second past 1.5 s";
    const int held = UserData::GetCurLevel(E_UpgradeCategory::Hp);
    Release(*slot.BTN_Upgrade);

    EXPECT_EQ(UserData::GetCurLevel(E_UpgradeCategory::Hp), held)
        << "the click that ends a hold buys nothing";
    EXPECT_GT(held, 1 + 20 + 100) << "the steps grew past one level each";
    EXPECT_LE(maxPricesInAFrame, Dunvarra::UI::UpgradePurchase::MaxNewPricesPerCall);
    const BigInt paid = PriceOf("PG_UPG_HP", 1, held);
    EXPECT_EQ(Saved(E_UpgradeCategory::Hp), std::make_pair(held, start - paid));
}

TEST_F(UpgradePageTest, AHoldThatCannotAffordALevelCostsNothing) {
    auto& slot = Slot(E_UpgradeCategory::CritDmg);
    SetGold(BigInt(0));
    TestSupport::ToastRecorder toasts;
    // By 4 s a step asks for 100 levels; with no gold it must neither buy a part nor go into debt.
    Hold(*slot.BTN_Upgrade, 4.0, [] {});
    Release(*slot.BTN_Upgrade);
    EXPECT_EQ(UserData::GetCurLevel(E_UpgradeCategory::CritDmg), 1);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(0));
    EXPECT_TRUE(toasts.toasts.empty());
    EXPECT_EQ(slot.TMP_Effect->GetText(), "Critical Damage 150%");
}

// A hold that ran out of gold leaves the slot as a tap expects it: the click ending that hold buys
// nothing, but the next tap is a tap again, showing the not-enough-gold toast when the gold is short
// and buying exactly one level when it pays.
TEST_F(UpgradePageTest, ATapAfterAHoldThatRanOutOfGoldIsATapAgain) {
    struct Case {
        const char* label;
        int levelsPaidForAfterwards;
        int levelsBought;
        std::size_t toasts;
    };
    const Case cases[] = {
        {"no gold after the hold", 0, 0, 1},
        {"the price of one level", 1, 1, 0},
        {"the price of three levels", 3, 1, 0},
    };
    auto& slot = Slot(E_UpgradeCategory::Atk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read anew because levels carry over between cases: from level 1 the first case ends at
        // 4, the second at 8 and the third at 12.
        const int level = UserData::GetCurLevel(E_UpgradeCategory::Atk);
        SetGold(PriceOf("PG_UPG_ATK", level, level + 3));
        TestSupport::ToastRecorder toasts;
        // Two seconds stay below the 2.5 s where steps become tenfold, so the gold for three
        // levels goes in steps of one.
        Hold(*slot.BTN_Upgrade, 2.0, [] {});
        Release(*slot.BTN_Upgrade);
        ASSERT_EQ(UserData::GetCurLevel(E_UpgradeCategory::Atk), level + 3) << "the hold spent all it had";
        ASSERT_EQ(UserData::Currency().Gold(), BigInt(0));
        ASSERT_TRUE(toasts.toasts.empty()) << "a hold never shows the toast";

        // With the price of three levels in hand a tap must still buy one, which tells it from a
        // continued hold.
        SetGold(PriceOf("PG_UPG_ATK", level + 3, level + 3 + c.levelsPaidForAfterwards));
        Tap(*slot.BTN_Upgrade);
        EXPECT_EQ(UserData::GetCurLevel(E_UpgradeCategory::Atk), level + 3 + c.levelsBought);
        EXPECT_EQ(toasts.toasts.size(), c.toasts);
    }
}

}  // namespace
