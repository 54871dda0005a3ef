#include <gtest/gtest.h>

#include "content/BattleScene.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BossTimeLimit.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "support/BattleFixture.h"

namespace Dunvarra::Battle {
namespace {

// The first boss stage with a three-second limit, built with or without the HUD.
class HudlessBattleTest : public TestSupport::BattleFixture, public testing::WithParamInterface<bool> {
protected:
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        tables.SetField("RemoteConfig", "\"key\": \"Battle_BossClearLimitTimeSec\"", "value", "\"3\"");
    }
    void PrepareSaves() override {
        Content::SetBattleHudBuilt(GetParam());
        Common::UserData::Init();
        Common::UserData::Battle().SetStage(5);
        Common::UserData::SaveAll();
    }

    static void Steadfast(Unit& unit) {
        unit.Stat().MaxHp = Engine::BigInt::Pow10(30);
        unit.RefillFullHp();
    }
};

// The boss fight is lost to the clock and the field restarts behind the curtain whether a HUD shows
// them or not: the limit counts from the boss's arrival, times the battle out once, and the curtain
// takes its 0.6 s to close after the 1.5 s the field stays in view.
TEST_P(HudlessBattleTest, ABossFightIsLostToTheClockAndTheCurtainClosesWithOrWithoutAHud) {
    EXPECT_EQ(BattleManager().BattleUIMain() != nullptr, GetParam());
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    const BossTimeLimit& limit = BattleManager().StageLoop().BossLimit();
    ASSERT_TRUE(RunUntil([&] { return limit.Boss() != nullptr; }, 5.0));
    Steadfast(*limit.Boss());
    Steadfast(ThePlayer());
    EXPECT_FALSE(RunUntilPhase(Phase::BATTLE_TIMEOUT, 2.9));
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_TIMEOUT, 0.2));
    EXPECT_EQ(BattleManager::CurStage(), 2) << "the boss stage's penalty";
    RunSeconds(1.5);
    EXPECT_EQ(BattleManager().Fader().Curtain().Alpha(), 0.0f) << "the field stays in view for 1.5 s";
    RunSeconds(0.3);
    EXPECT_NEAR(BattleManager().Fader().Curtain().Alpha(), 0.5f, 0.05f);
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_STARTING, 0.4));
    EXPECT_EQ(BattleManager().Fader().Curtain().Alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(HudOrNot, HudlessBattleTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& run) {
                             return run.param ? "WithTheHud" : "WithoutTheHud";
                         });

}  // namespace
}  // namespace Dunvarra::Battle
