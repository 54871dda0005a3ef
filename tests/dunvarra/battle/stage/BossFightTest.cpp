#include "content/scenarios/BossFight.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/LocalDataManager.h"
#include "support/BattleFixture.h"

namespace {

class BossFightTest : public TestSupport::BattleFixture {
protected:
    SceneBuilder Scene() const override { return Content::BuildBossFight; }
};

// The picture of a boss fight shows this: the boss alone out of the portal with its bar and a
// running limit, the summons at the player's side, and the camera framing the player and the boss.
TEST_F(BossFightTest, TheBossComesOutAndTheCameraFramesTheFight) {
    ASSERT_TRUE(Dunvarra::Common::LocalDataManager::IsBossStage(Content::BossFightStage));
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() > 0; }, 10.0));
    EXPECT_EQ(Manager::CurStage(), Content::BossFightStage);
    RunSeconds(1.0);
    ASSERT_EQ(BattleManager().EnemyCount(), 1);
    Dunvarra::Battle::Unit* boss = BattleManager().Enemies().front();
    EXPECT_TRUE(boss->IsBoss());
    const auto& bar = *Hud().BossHpBar();
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.HostBossUnit(), boss);
    EXPECT_GT(bar.RemainTime(), 0.0f);
    EXPECT_EQ(BattleManager().AllyCount(), Content::BossFightSummons);

    const auto& camera = *BattleManager().CameraManager();
    EXPECT_EQ(camera.ViewMode(), Dunvarra::Battle::E_CameraViewMode::Battle_Normal);
    EXPECT_FALSE(camera.IsBlending());
    // The one wave is out, so the framing holds the player and the boss: half way between them
    // (within a frame's steps), drawn back by their distance.
    ASSERT_FALSE(SummonManager().IsEnemySummoning());
    const float apart = boss->GetTransform().Position().z - ThePlayer().GetTransform().Position().z;
    EXPECT_NEAR(BattleManager().Tracker()->BeginOffset().z, std::clamp(apart / 2.0f, -2.5f, 2.5f), 0.1f);
    EXPECT_NEAR(BattleManager().Tracker()->Radius(),
                std::clamp(std::abs(apart) + 10.0f, camera.StartCamRadius(), camera.StartCamRadius() * 1.5f),
                0.2f);
    EXPECT_EQ(_log.CountErrors(), 0) << _log.Errors().front();
}

}  // namespace
