#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/drops/DropItem_Weapon.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleEnemySummonManager;
using Dunvarra::Battle::DropItem_Weapon;
using Dunvarra::Battle::Unit;
using Dunvarra::Common::LocalDataManager;
using Engine::Vector3;

int FirstBossStage() {
    int stage = 2;
    while (!LocalDataManager::IsBossStage(stage))
        ++stage;
    return stage;
}

class BattleEnemySummonManagerTest : public TestSupport::BattleFixture {
protected:
    void EnterStage(int stage) {
        Manager::SetCurStage(stage);
        ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    }
    // Stage 2's target is 52: waves of max(15, 52 / 3 + 1) = 18, 18, then the 16 left.
    void EnterStageTwo() { EnterStage(2); }

    std::vector<std::string> WeaponDrops() const {
        std::vector<std::string> keys;
        for (auto* item : BattleManager().DropItmes())
            if (const auto* weapon = dynamic_cast<const DropItem_Weapon*>(item))
                keys.push_back(weapon->WeaponKey());
        return keys;
    }

    // Runs until the intro ends; the most enemies on the field meanwhile (-1 if it never ends).
    int MostEnemiesUntilTheIntroEnds(double maxSeconds) {
        int most = 0;
        const bool ended = RunUntil(
            [this, &most] {
                if (BattleManager().Phase() != Phase::BATTLE_STARTING) return true;
                most = std::max(most, BattleManager().EnemyCount());
                return false;
            },
            maxSeconds);
        return ended ? most : -1;
    }

    // Kills what the waves send until the stage is won.
    void KillUntilTheStageIsWon() {
        while (BattleManager().Phase() == Phase::BATTLE) {
            ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() > 0; }, 3.0));
            KillEveryEnemy();
        }
    }

    // Each enemy where the registry first saw it.
    std::vector<Vector3> RecordArrivals() {
        _arrivals.clear();
        BattleManager().OnEnemyRegisted().AddListener(
            [this](Unit* e) { _arrivals.push_back(e->GetTransform().Position()); });
        return {};
    }
    std::vector<Vector3> _arrivals;
};

TEST_F(BattleEnemySummonManagerTest, WavesComeFromThePortalUntilTheTargetIsCovered) {
    EnterStageTwo();
    EXPECT_EQ(SummonManager().RemainCount(), 52);
    EXPECT_TRUE(SummonManager().IsEnemySummoning());
    EXPECT_NEAR(SummonManager().PortalAnchor()->Position().z, ThePlayer().GetTransform().Position().z + 9.0f,
                0.01f);
    Engine::Animator* portal = SummonManager().PortalAnimator();
    ASSERT_NE(portal, nullptr);
    EXPECT_TRUE(portal->GetGameObject().ActiveSelf());
    EXPECT_TRUE(portal->GetCurrentAnimatorStateInfo(0).IsName(BattleEnemySummonManager::PortalStartState));
    EXPECT_TRUE(SummonManager().IsPortalOpen());
    RunSeconds(0.75);
    EXPECT_EQ(SummonManager().SummonCount(), 0) << "the first wave after 0.8 s of battle time";
    const int expected[] = {18, 36, 52};
    for (const int count : expected) {
        EXPECT_TRUE(SummonManager().IsPortalOpen()) << count;
        ASSERT_TRUE(RunUntil([this, count] { return SummonManager().SummonCount() == count; }, 1.1)) << count;
    }
    EXPECT_TRUE(SummonManager().IsSummonFinished());
    EXPECT_FALSE(SummonManager().IsEnemySummoning());
    EXPECT_FALSE(SummonManager().IsPortalOpen()) << "the last wave closes the gate";
    EXPECT_EQ(SummonManager().WaveCount(), 3);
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
    EXPECT_EQ(SummonManager().RemainCount(), 34);
}

// The restart after a defeat releases the enemies: the unregistered event, but no kills.
TEST_F(BattleEnemySummonManagerTest, OnlyKillsInBattleCount) {
    EnterStageTwo();
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 18; }, 2.0));
    BattleManager().Enemies().front()->Die();
    ASSERT_EQ(SummonManager().KillCount(), 1);
    int unregistered = 0;
    BattleManager().OnEnemyUnregisted().AddListener(
        [&unregistered](Dunvarra::Battle::Unit*) { ++unregistered; });
    BattleManager().Defeat();
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_STARTING, 3.0));
    EXPECT_GE(unregistered, 17);
    EXPECT_EQ(SummonManager().KillCount(), 1);
    EXPECT_EQ(BattleManager().EnemyCount(), 0);
}

// A lost stage sends nothing more: no wave during the defeat's fade, none in the next intro.
TEST_F(BattleEnemySummonManagerTest, ADefeatStopsTheWaves) {
    EnterStage(12);
    ASSERT_TRUE(RunUntil([this] { return SummonManager().SummonCount() > 0; }, 1.0));
    const int sent = SummonManager().SummonCount();
    BattleManager().Defeat();
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_STARTING, 3.0));
    EXPECT_EQ(SummonManager().SummonCount(), sent);
    EXPECT_EQ(MostEnemiesUntilTheIntroEnds(3.0), 0);
    EXPECT_EQ(SummonManager().SummonCount(), 0) << "the restarted battle counts afresh";
}

// A restart clears the field mid-fight; the old fight's wave timer must not outlive it and send
// waves into the next intro (on a boss stage, a second boss).
TEST_F(BattleEnemySummonManagerTest, ARestartMidFightSendsNoWaveIntoTheIntro) {
    EnterStage(12);
    ASSERT_TRUE(RunUntil([this] { return SummonManager().SummonCount() > 0; }, 1.0));
    ASSERT_TRUE(SummonManager().IsEnemySummoning());
    BattleManager().RestartBattle();
    EXPECT_EQ(MostEnemiesUntilTheIntroEnds(8.0), 0);
}

// Stage 1 is one scripted wave: two elites burst out of the gate towards the player, and the
// gate closes 2 s of battle time later.
TEST_F(BattleEnemySummonManagerTest, StageOneSendsTwoElitesOutOfTheGate) {
    EnterStage(1);
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 2; }, 1.0));
    EXPECT_EQ(SummonManager().SummonCount(), 2);
    EXPECT_TRUE(SummonManager().IsSummonFinished());
    struct Elite {
        const char* key;
        int maxHp;
        float dz;
    };
    const Elite elites[] = {{"E_Tanker_Elite", 150, 2.0f}, {"E_Ranged_Elite", 50, 3.0f}};
    const std::vector<Unit*> enemies = BattleManager().Enemies();
    const float portalZ = SummonManager().PortalAnchor()->Position().z;
    for (std::size_t i = 0; i < std::size(elites); ++i) {
        ASSERT_NE(enemies[i]->Info(), nullptr);
        EXPECT_EQ(enemies[i]->Info()->key, elites[i].key);
        EXPECT_EQ(enemies[i]->Stat().MaxHp, Engine::BigInt(elites[i].maxHp)) << elites[i].key;
        EXPECT_EQ(enemies[i]->Hp(), Engine::BigInt(elites[i].maxHp)) << elites[i].key;
        EXPECT_NEAR(enemies[i]->GetTransform().Position().z, portalZ + elites[i].dz, 0.3f) << elites[i].key;
        EXPECT_LT(enemies[i]->LookVector().z, 0.0f) << "towards the player";
    }
    EXPECT_NEAR(enemies[0]->LookVector().x / enemies[0]->LookVector().z,
                enemies[1]->LookVector().x / enemies[1]->LookVector().z, 1e-4f)
        << "one shared direction";
    EXPECT_TRUE(SummonManager().IsPortalOpen());
    float battleTime = 0.0f;
    while (SummonManager().IsPortalOpen() && battleTime < 3.0f) {
        RunFrame();
        battleTime += Dunvarra::Battle::TimeManager::deltaTime();
    }
    EXPECT_NEAR(battleTime, 2.0f, 0.05f);
}

// The elites fly out of the gate for half a second each, landing 1 to 3 units along their look.
TEST_F(BattleEnemySummonManagerTest, StageOneElitesFlyHalfASecondAndLandOneToThreeUnitsOut) {
    EnterStage(1);
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 2; }, 1.0));
    const std::vector<Unit*> enemies = BattleManager().Enemies();
    std::vector<Vector3> starts;
    for (Unit* enemy : enemies) {
        EXPECT_TRUE(enemy->IsAirborne()) << enemy->Info()->key;
        starts.push_back(enemy->GetTransform().Position());
    }
    std::vector<float> flight(enemies.size(), -1.0f);
    std::vector<Vector3> landings(enemies.size());
    float battleTime = 0.0f;
    while (battleTime < 1.0f) {
        RunFrame();
        battleTime += Dunvarra::Battle::TimeManager::deltaTime();
        for (std::size_t i = 0; i < enemies.size(); ++i)
            if (flight[i] < 0.0f && !enemies[i]->IsAirborne()) {
                flight[i] = battleTime;
                landings[i] = enemies[i]->GetTransform().Position();
            }
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(enemies[i]->Info()->key);
        // The flight began on the frame the elite was made, a frame before the first count.
        EXPECT_NEAR(flight[i], BattleEnemySummonManager::BurstTime, 1.5f / 60.0f);
        Vector3 moved = landings[i] - starts[i];
        moved.y = 0.0f;
        EXPECT_GE(glm::length(moved), 0.9f);
        EXPECT_LE(glm::length(moved), 3.1f);
    }
}

// The kill that reaches the target drops the stage's weapon card (the starter blade and
// revolver on the first two stages, a draw after); a boss drops three draws.
struct ClearingDrop {
    int stage;
    std::vector<std::string> keys;  // empty text: any drawn weapon
};

class ClearingKillTest : public BattleEnemySummonManagerTest,
                         public testing::WithParamInterface<ClearingDrop> {};

TEST_P(ClearingKillTest, DropsTheStagesWeapons) {
    const ClearingDrop& c = GetParam();
    ASSERT_EQ(LocalDataManager::IsBossStage(c.stage), c.keys.size() == 3) << "the shipped boss cycle";
    EnterStage(c.stage);
    KillUntilTheStageIsWon();
    EXPECT_EQ(BattleManager().Phase(), Phase::BATTLE_WIN);
    const std::vector<std::string> drops = WeaponDrops();
    ASSERT_EQ(drops.size(), c.keys.size()) << "nothing for the kills before";
    for (std::size_t i = 0; i < drops.size(); ++i) {
        if (!c.keys[i].empty())
            EXPECT_EQ(drops[i], c.keys[i]);
        else
            EXPECT_NE(LocalDataManager::GetWeaponInfo(drops[i]), nullptr) << drops[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ClearingKillTest,
                         testing::Values(ClearingDrop{1, {"W_L_DB"}}, ClearingDrop{2, {"W_R_RV"}},
                                         ClearingDrop{3, {""}}, ClearingDrop{5, {"", "", ""}}),
                         [](const testing::TestParamInfo<ClearingDrop>& param) {
                             return "Stage" + std::to_string(param.param.stage);
                         });

// A boss stage's one wave is the boss, which the boss bar shows with its time limit running;
// its kill (the target of 1) wins the stage.
TEST_F(BattleEnemySummonManagerTest, TheBossComesAloneWithItsTimeLimit) {
    EnterStage(FirstBossStage());
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 1; }, 1.0));
    RunSeconds(0.5);
    Unit* boss = BattleManager().Enemies().front();
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_EQ(BattleManager().EnemyCount(), 1);
    EXPECT_TRUE(SummonManager().IsSummonFinished());
    EXPECT_FALSE(SummonManager().IsPortalOpen());
    Dunvarra::Battle::BattleUI_BossHpBar* bar = Hud().BossHpBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->HostBossUnit(), boss);
    EXPECT_GT(bar->RemainTime(), 0.0f);
    const float left = bar->RemainTime();
    RunSeconds(0.5);
    EXPECT_LT(bar->RemainTime(), left) << "the limit counts down";
    boss->Die();
    EXPECT_EQ(BattleManager().Phase(), Phase::BATTLE_WIN);
}

// The formations the wave logic does not use, each of five: straight out of the gate one every
// 0.05 s of battle time; one cluster 5 units from the player; a loose ring around it.
TEST_F(BattleEnemySummonManagerTest, TheFurtherFormationsPlaceTheirEnemies) {
    EnterStage(3);
    SummonManager().StopEnemySummoning();
    ASSERT_EQ(BattleManager().EnemyCount(), 0);
    RecordArrivals();
    const Vector3 player = ThePlayer().GetTransform().Position();
    const Vector3 portal = SummonManager().PortalAnchor()->Position();

    SummonManager().CreateEnemyBunch_NearPortal(5);
    EXPECT_EQ(_arrivals.size(), 1u) << "the first at once";
    RunSeconds(0.11);
    EXPECT_EQ(_arrivals.size(), 3u);
    RunSeconds(0.1);
    ASSERT_EQ(_arrivals.size(), 5u);
    for (const Vector3& at : _arrivals)
        EXPECT_LT(glm::distance(at, portal), 0.01f);
    EXPECT_FALSE(SummonManager().IsPortalOpen());

    _arrivals.clear();
    SummonManager().CreateEnemyBunch_Group(5);
    RunSeconds(0.3);
    ASSERT_EQ(_arrivals.size(), 5u) << "through summon spots";
    Vector3 centre(0.0f);
    for (const Vector3& at : _arrivals)
        centre += at / 5.0f;
    EXPECT_NEAR(glm::distance(Vector3(centre.x, 0, centre.z), Vector3(player.x, 0, player.z)), 5.0f, 2.5f);
    for (const Vector3& at : _arrivals) {
        EXPECT_LE(std::abs(at.x - centre.x), 5.0f);
        EXPECT_LE(std::abs(at.z - centre.z), 5.0f);
    }

    _arrivals.clear();
    SummonManager().CreateEnemyBunch_360(5);
    RunSeconds(0.3);
    ASSERT_EQ(_arrivals.size(), 5u);
    for (const Vector3& at : _arrivals)
        EXPECT_LE(glm::distance(at, player), 3.0f + 5.0f);
}

}  // namespace
