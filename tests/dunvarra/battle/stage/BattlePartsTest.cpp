#include <gtest/gtest.h>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/battle/unit/Unit.h"
#include "support/BattleFixture.h"
#include "support/LogCapture.h"

namespace {

using Dunvarra::Battle::BattleRegistry;
using Dunvarra::Battle::BattleSpawner;
using Dunvarra::Battle::BattleStageLoop;
using Dunvarra::Battle::Unit;

constexpr const char* NoManager = "BattleManager instance does not exist";

// Objects outside a battle scene (a menu, a pooled item tested alone) ask the quiet form; the
// loud one must keep the error the manager's own accessor gave.
TEST(BattlePartsWithoutAScene, SharedLogsTheManagersErrorAndSharedOrNullStaysQuiet) {
    TestSupport::LogCapture log;
    EXPECT_EQ(BattleRegistry::Shared(), nullptr);
    EXPECT_EQ(BattleSpawner::Shared(), nullptr);
    EXPECT_EQ(BattleStageLoop::Shared(), nullptr);
    EXPECT_EQ(log.CountErrors(NoManager), 3);

    log.Clear();
    EXPECT_EQ(BattleRegistry::SharedOrNull(), nullptr);
    EXPECT_EQ(BattleSpawner::SharedOrNull(), nullptr);
    EXPECT_EQ(BattleStageLoop::SharedOrNull(), nullptr);
    EXPECT_EQ(log.CountErrors(), 0);
}

class BattlePartsTest : public TestSupport::BattleFixture {};

// A caller that reaches a part and one that goes through the manager's forwarding names must
// see one battle: the same registry, the same phase.
TEST_F(BattlePartsTest, APartReachedOnItsOwnIsTheOneTheManagerForwardsTo) {
    Manager& manager = BattleManager();
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    ASSERT_EQ(BattleRegistry::SharedOrNull(), &manager.Registry());
    ASSERT_EQ(BattleSpawner::Shared(), &manager.Spawner());
    ASSERT_EQ(BattleStageLoop::Shared(), &manager.StageLoop());

    const int before = manager.EnemyCount();
    Unit* enemy = BattleSpawner::Shared()->CreateEnemy("E_Melee", {0.0f, 0.0f, 30.0f}, false);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(manager.EnemyCount(), before + 1);
    EXPECT_EQ(manager.GetUnitByHash(enemy->Hash()), enemy);
    EXPECT_EQ(manager.Phase(), BattleStageLoop::Shared()->Phase());
}

}  // namespace
