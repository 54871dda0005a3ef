#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/drops/BattleCurrencyHelper.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/CurrencyEffector.h"
#include "dunvarra/ui/GemHUD.h"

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
    EXPECT_EQ(gold.PendingCount(), 2u);
    RunSeconds(0.3);
    EXPECT_EQ(gold.Calc_CurrentValue(), start + BigInt(750));
    EXPECT_EQ(gold.SettledValue(), UserData::Currency().Gold());
}

TEST_F(CurrencyCounterTest, WithTheIconFlightTheCountRunsFromTheFirstLandingToTheLast) {
    Dunvarra::UserCurrency::CoinHUD& gold = *Top().GoldHud();
    gold.SetUseAbsorbFx(true);
    const BigInt start = UserData::Currency().Gold();
    UserData::AddGold(BigInt(1000), false);
    RunFrame();
    const Dunvarra::UI::CurrencyEffector& fx = *Top().GoldHud()->Effector();
    EXPECT_EQ(fx.UsedCount(), 5) << "five icons per gain";
    // While the icons spread out and fly, the number waits; once the first lands it counts.
    int framesBeforeCounting = 0;
    while (gold.Calc_CurrentValue() == start && framesBeforeCounting < 120) {
        RunFrame();
        ++framesBeforeCounting;
    }
    EXPECT_GE(framesBeforeCounting, 0.2 * 60 + 0.3 * 60 - 2)
        << "the shortest spread plus the shortest flight";
    EXPECT_TRUE(RunUntil([&] { return gold.PendingCount() == 0; }, 2.0));
    EXPECT_EQ(fx.UsedCount(), 0) << "every icon landed and is free again";
    EXPECT_EQ(gold.Calc_CurrentValue(), start + BigInt(1000));
}

// The battle's gains from the world reach the top bar's counters while the bar is shown: they
// say whether icons fly and where they start (the gem's point is a canvas point as given). A
// hidden bar is no longer told.
TEST_F(CurrencyCounterTest, BattleGainsTellTheTopBarsCountersWhetherAndWhereIconsFly) {
    using Dunvarra::Battle::BattleCurrencyHelper;
    Dunvarra::UserCurrency::CoinHUD& gold = *Top().GoldHud();
    Dunvarra::UserCurrency::GemHUD& gem = *Top().GemHud();
    gold.SetUseAbsorbFx(true);
    BattleCurrencyHelper::AddGold_FromWorld(BigInt(10), false, Engine::Vector3(0.0f));
    EXPECT_FALSE(gold.UseAbsorbFx());
    BattleCurrencyHelper::AddGold_FromWorld(BigInt(10), true, Engine::Vector3(0.0f, 0.0f, 12.0f));
    EXPECT_TRUE(gold.UseAbsorbFx());
    EXPECT_FALSE(gem.UseAbsorbFx()) << "the bar starts its counters quiet";
    BattleCurrencyHelper::AddGem(BigInt(5), true, Engine::Vector3(0.0f));
    EXPECT_TRUE(gem.UseAbsorbFx());
    RunSeconds(1.5);
    EXPECT_EQ(gold.SettledValue(), UserData::Currency().Gold());

    Top().GetGameObject().SetActive(false);
    BattleCurrencyHelper::AddGold_FromWorld(BigInt(10), false, Engine::Vector3(0.0f));
    EXPECT_TRUE(gold.UseAbsorbFx()) << "a hidden bar is not told";
    Top().GetGameObject().SetActive(true);
    BattleCurrencyHelper::AddGold_FromWorld(BigInt(10), false, Engine::Vector3(0.0f));
    EXPECT_FALSE(gold.UseAbsorbFx()) << "shown again, told again";
}

}  // namespace
