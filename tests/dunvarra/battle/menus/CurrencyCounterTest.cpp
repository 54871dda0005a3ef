/*
 * Checks the gold counter at the top of the screen against the user's gold. Gains are added to the
 * user data and the counter climbs to the new total over some frames, while a spend is taken off
 * the shown value at once. The test reads the value in mid-count and again after it has settled.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CoinHUD.h"

namespace {

using Dunvarra::Common::UserData;
using Engine::BigInt;

class CurrencyCounterTest : public MenuTestSupport::MenuFixture {};

TEST_F(CurrencyCounterTest, CountsUpToEveryNewTotalAndTakesSpendsAtOnce) {
    Dunvarra::UserCurrency::CoinHUD& gold = *Top().GoldHud();
    const BigInt start = UserData::Currency().Gold();
    EXPECT_EQ(gold.TMP_Value->GetText(), Dunvarra::TorvinExtension::ToDigitString(start));

    UserData::AddGold(BigInt(500), false);
    RunFrames(3);
    // Strictly between the old and the new total after three frames: the count has begun and has
    // not finished.
    EXPECT_GT(gold.Calc_CurrentValue(), start);
    EXPECT_LT(gold.Calc_CurrentValue(), start + BigInt(500));
    RunSeconds(0.3);
    EXPECT_EQ(gold.TMP_Value->GetText(), Dunvarra::TorvinExtension::ToDigitString(start + BigInt(500)));
    EXPECT_EQ(gold.PendingCount(), 0u);

    // Two gains in quick succession, and a spend while they count: the spend shows at once, the
    // count ends on the exact total.
    UserData::AddGold(BigInt(100), false);
    RunFrame();
    UserData::AddGold(BigInt(200), false);
    RunFrame();
    const BigInt shownBeforeSpend = gold.Calc_CurrentValue();
    ASSERT_TRUE(UserData::UseGold(BigInt(50), false));
    EXPECT_EQ(gold.Calc_CurrentValue(), shownBeforeSpend - BigInt(50));
    // The spend neither ends nor merges the two gains that are still counting.
    EXPECT_EQ(gold.PendingCount(), 2u);
    RunSeconds(0.3);
    // 500 + 100 + 200 - 50 = 750 above the start.
    EXPECT_EQ(gold.Calc_CurrentValue(), start + BigInt(750));
    EXPECT_EQ(gold.SettledValue(), UserData::Currency().Gold());
}

}  // namespace
