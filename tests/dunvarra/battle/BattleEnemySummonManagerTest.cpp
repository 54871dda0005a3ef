/*
 * Runs stage 2 frame by frame and follows the enemy waves from the portal to the end of the
 * summoning. The summon manager counts what it has summoned and what was killed, while the battle
 * manager counts the enemies standing on the field. The tests compare the two sides as time
 * passes, as the field is emptied, and across a defeat and restart.
 */
#include <gtest/gtest.h>

#include "dunvarra/battle/BattleEnemySummonManager.h"
#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {

class BattleEnemySummonManagerTest : public TestSupport::BattleFixture {
protected:
    // Stage 2's target is 52: waves of max(15, 52 / 3 + 1) = 18, 18, then the 16 left.
    void EnterStageTwo() {
        // Chosen before any frames run, so that the battle which then starts is stage 2's.
        Manager::SetCurStage(2);
        ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    }
};

TEST_F(BattleEnemySummonManagerTest, WavesComeFromThePortalUntilTheTargetIsCovered) {
    EnterStageTwo();
    EXPECT_EQ(SummonManager().RemainCount(), 52);
    EXPECT_TRUE(SummonManager().IsEnemySummoning());
    EXPECT_NEAR(SummonManager().PortalAnchor()->Position().z, ThePlayer().GetTransform().Position().z + 9.0f,
                0.01f);
    RunSeconds(0.75);
    EXPECT_EQ(SummonManager().SummonCount(), 0) << "the first wave after 0.8 s of battle time";
    // Running totals rather than wave sizes: 18, 18 + 18 = 36, 36 + 16 = 52.
    const int expected[] = {18, 36, 52};
    for (const int count : expected) {
        ASSERT_TRUE(RunUntil([this, count] { return SummonManager().SummonCount() == count; }, 1.1)) << count;
    }
    EXPECT_TRUE(SummonManager().IsSummonFinished());
    EXPECT_FALSE(SummonManager().IsEnemySummoning());
    EXPECT_EQ(SummonManager().WaveCount(), 3);
    // The summon count runs ahead of the field: it already reads 52 while the last units have yet
    // to appear.
    EXPECT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 52; }, 1.0))
        << "each 0.25 s after its spot";
}

TEST_F(BattleEnemySummonManagerTest, AnEmptyFieldBringsTheNextWaveAtOnce) {
    EnterStageTwo();
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 18; }, 2.0));
    ASSERT_EQ(SummonManager().SummonCount(), 18);
    KillEveryEnemy();
    EXPECT_EQ(SummonManager().KillCount(), 18);
    EXPECT_EQ(SummonManager().SummonCount(), 36) << "in the same frame as the last kill";
    // The remainder falls with kills, not with summons: 52 - 18 killed = 34, although 36 have been
    // summoned by now.
    EXPECT_EQ(SummonManager().RemainCount(), 34);
}

// The restart after a defeat releases the enemies: the unregistered event, but no kills.
TEST_F(BattleEnemySummonManagerTest, OnlyKillsInBattleCount) {
    EnterStageTwo();
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 18; }, 2.0));
    BattleManager().Enemies().front()->Die();
    ASSERT_EQ(SummonManager().KillCount(), 1);
    int unregistered = 0;
    // Added after the kill above, so that one is not in this count: 18 - 1 leaves 17 to be
    // released.
    BattleManager().OnEnemyUnregisted().AddListener(
        [&unregistered](Dunvarra::Battle::Unit*) { ++unregistered; });
    BattleManager().Defeat();
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_STARTING, 3.0));
    EXPECT_GE(unregistered, 17);
    EXPECT_EQ(SummonManager().KillCount(), 1);
    EXPECT_EQ(BattleManager().EnemyCount(), 0);
}

}  // namespace
