#include "content/scenarios/CrowdedStage.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "kelvaro/statics/BulletInfo.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::E_GamePhase;

class CrowdedStageTest : public TestSupport::BattleFixture {
protected:
    SceneBuilder Scene() const override { return Content::BuildCrowdedStage; }
    // A smaller kill target than the shipped one, so the count is wound back within seconds.
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        tables.SetField("RemoteConfig", R"("key": "KillCountHuddlePerStage")", "value", R"("45")");
    }

    const Content::CrowdedStage& Crowd() const {
        return *Engine::GameObject::Find("CrowdedStage")->GetComponent<Content::CrowdedStage>();
    }

    // The fallen are replaced every half second, so the count dips between the refills.
    void ExpectTheFullCrowd() {
        EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE);
        EXPECT_LE(BattleManager().EnemyCount(), Content::CrowdedStageEnemies + 1);
        EXPECT_GE(BattleManager().EnemyCount(), Content::CrowdedStageEnemies * 3 / 4);
        EXPECT_EQ(BattleManager().AllyCount(), Content::CrowdedStageSummons);
        int bosses = 0;
        for (const auto* enemy : BattleManager().Enemies())
            bosses += enemy->IsBoss() ? 1 : 0;
        EXPECT_EQ(bosses, 1);
        EXPECT_TRUE(ThePlayer().IsAlive());
        EXPECT_GE(Dunvarra::Battle::BulletPool::Counts().active, Content::CrowdedStageBullets);
    }
};

// In the crowd the damage numbers stay readable: never more than the bound are up, and hits on
// one target add up in one number rather than piling up.
TEST_F(CrowdedStageTest, KeepsTheDamageNumbersWithinTheirBound) {
    ASSERT_TRUE(RunUntil([this] { return Crowd().Populated(); }, 5.0));
    const auto& numbers = *Hud().DmgFontManager();
    int most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrame();
        most = std::max(most, numbers.ShownCount());
        ASSERT_LE(numbers.ShownCount(), Dunvarra::Battle::BattleDmgFontManager::MaxShown)
            << "frame " << frame;
        ASSERT_LE(Dunvarra::Battle::BattleDmgFontPool::Counts().active,
                  Dunvarra::Battle::BattleDmgFontManager::MaxShown)
            << "frame " << frame;
    }
    EXPECT_GT(most, Dunvarra::Battle::BattleDmgFontManager::MaxShown / 2) << "the crowd is hit all over";
}

// The benchmark measures this crowd, so it must be there and stay there while the fight goes on:
// the crowd falls and comes back, its drops reach the player, who levels up, the kill count is
// wound back before the stage could end, and the camera frames the whole crowd.
TEST_F(CrowdedStageTest, HoldsItsCrowdWhileTheFightGoesOn) {
    ASSERT_TRUE(RunUntil([this] { return Crowd().Populated(); }, 5.0));
    RunFrame();
    ExpectTheFullCrowd();
    EXPECT_EQ(Manager::CurStage(), Content::CrowdedStageNumber);
    const Engine::BigInt goldBefore = Dunvarra::Common::UserData::Currency().Gold();
    const Engine::BigInt expBefore = Dunvarra::Common::UserData::Currency().Exp_Acc();
    // The player holds the starting revolver, whose shots no other unit fires: its pool shows
    // the weapon at work beside the stage's own top-up bullets.
    int revolverShots = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrame();
        using Pools = Dunvarra::Battle::ObjectPoolManager<Dunvarra::Battle::Bullet>;
        if (const auto* pool = Pools::FindPool(Kelvaro::Statics::BulletInfo::B_Pistol))
            revolverShots = std::max(revolverShots, pool->ActiveCount());
    }
    EXPECT_GT(revolverShots, 0) << "the player's own weapon fires into the crowd";
    ExpectTheFullCrowd();

    ASSERT_TRUE(RunUntil([this] { return Crowd().Rewinds() > 1; }, 30.0))
        << "the kill count is wound back, again";
    RunSeconds(1.0);
    ExpectTheFullCrowd();
    // Each round takes 15 kills before it is wound back (45 less the margin of 30).
    EXPECT_GT(Crowd().Replacements(), 15) << "the fallen come back";
    EXPECT_GT(Dunvarra::Common::UserData::Currency().Gold(), goldBefore);
    EXPECT_GT(Dunvarra::Common::UserData::Currency().Exp_Acc(), expBefore) << "the kills pay experience";
    EXPECT_EQ(Manager::CurStage(), Content::CrowdedStageNumber) << "kills, but no clear";
    const auto& camera = *BattleManager().CameraManager();
    EXPECT_FLOAT_EQ(BattleManager().Tracker()->Radius(), camera.StartCamRadius() * 1.5f)
        << "pulled back as far as it goes";
    EXPECT_EQ(_log.CountErrors(), 0) << _log.Errors().front();
}

}  // namespace
