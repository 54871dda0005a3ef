/*
 * Checks what the unit AIs decide: whom they aim at, when they walk, stand or attack, and when a
 * summon uses its skill. Most tests place units at chosen distances in a real battle, let frames
 * run and then read state, position and cool-downs. The battle manager creates the units, and the
 * user data decides whether a summon counts as equipped. Where a fight has to last, the units get
 * huge hit points so that no death changes the scene.
 */
#include <gtest/gtest.h>

#include "dunvarra/battle/ai/AI_BasicAlly.h"
#include "dunvarra/battle/ai/AI_Player.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/common/UserData.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/UnitInfo.h"

namespace {

using Dunvarra::Battle::AI_Player;
using Dunvarra::Battle::E_UnitState;
using Dunvarra::Battle::Unit;
using Engine::Vector3;

class UnitAITest : public TestSupport::UnitBattleTest {};

// Needs no battle, as the rule is a static function of the cool time.
TEST(AI_PlayerRules, BasicAttackLockIsHalfTheCoolTimeWithinBounds) {
    struct Case {
        float coolTime;
        float lock;
    };
    // The lock is half the cool time, raised to at least 0.2 but never beyond the cool time
    // itself: 0.3 gives 0.15 and is raised to 0.2, while 0.1 stays 0.1.
    const Case cases[] = {{0.3f, 0.2f}, {1.0f, 0.5f}, {0.1f, 0.1f}, {2.0f, 1.0f}, {0.4f, 0.2f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AI_Player::BasicAttackStateLock(c.coolTime), c.lock) << c.coolTime;
}

TEST_F(UnitAITest, EnemiesGoForThePlayerUnlessASummonIsVeryClose) {
    struct Case {
        float summonDistance;
        bool targetsSummon;
    };
    // The limit is 2.5 and does not belong to the near range: at 2.4 the summon is chosen, at
    // exactly 2.5 the player is.
    const Case cases[] = {{1.0f, true}, {2.4f, true}, {2.5f, false}, {6.0f, false}};
    const Vector3 enemyAt{20.0f, 0.0f, 30.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summonDistance);
        Unit& enemy = QuietEnemy("E_Melee", enemyAt);
        Unit* summon = BattleManager().CreateSummon(
            "A_N_Nightmare", enemyAt + Vector3(c.summonDistance, 0, 0), Vector3(0.0f, 0.0f, 1.0f));
        ASSERT_NE(summon, nullptr);
        enemy.AI()->UpdateAimingTarget();
        Unit* expected = c.targetsSummon ? summon : static_cast<Unit*>(BattleManager().Player());
        EXPECT_EQ(enemy.AI()->CurAimingTarget(), expected);
        // Both leave before the next case; a summon left at distance 1 would draw the enemy of the
        // 2.5 case.
        summon->DieImmediately();
        enemy.DieImmediately();
    }
}

TEST_F(UnitAITest, EnemyWalksIntoBattleRangeThenAttacksOnItsCoolDown) {
    const Vector3 playerAt = ThePlayer().GetTransform().Position();
    Unit* enemy = BattleManager().CreateEnemy("E_Melee", playerAt + Vector3(0.0f, 0.0f, 6.0f), false);
    ASSERT_NE(enemy, nullptr);
    const float range = enemy->Stat().BattleRange;
    ASSERT_TRUE(RunUntil([&] { return enemy->CurrentStateKey() == E_UnitState::Attack; }, 5.0));
    const Vector3 gap = ThePlayer().GetTransform().Position() - enemy->GetTransform().Position();
    // Height is left out, as the ranges are meant on the ground plane.
    EXPECT_LT(glm::length(Vector3(gap.x, 0.0f, gap.z)), enemy->Stat().AtkRange);
    EXPECT_GT(glm::length(Vector3(gap.x, 0.0f, gap.z)), range - 0.5f);  // it stopped, not ran through
    // Starting the attack also started its cool-down, so a second one cannot follow at once.
    EXPECT_FALSE(enemy->AI()->IsBasicAttackReady());
}

TEST_F(UnitAITest, SummonThatIsNotEquippedStandsIdleWithoutTarget) {
    const Vector3 at{-20.0f, 0.0f, 0.0f};
    Unit* summon = BattleManager().CreateSummon("A_S_Death", at, Vector3(0.0f, 0.0f, 1.0f));
    ASSERT_NE(summon, nullptr);
    // Guards the premise: were this id equipped, the summon would have a place to walk to and the
    // test would say nothing about idling.
    ASSERT_FALSE(Dunvarra::Common::UserData::CheckSummonEquipped("A_S_Death"));
    RunFrames(60);
    EXPECT_EQ(summon->CurrentStateKey(), E_UnitState::Idle);
    EXPECT_FALSE(summon->IsMoving());
    EXPECT_NEAR(glm::length(summon->GetTransform().Position() - at), 0.0f, 1e-3f);
}

TEST_F(UnitAITest, ManualPlayerOnStageOneAttacksButNeverWalksOnItsOwn) {
    BattleManager().SetIsAuto(false);
    ASSERT_EQ(Dunvarra::Battle::BattleManager::CurStage(), 1);
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    RunSeconds(0.5);  // the walk-in ends a moment into the fight
    Unit& player = ThePlayer();
    ASSERT_EQ(player.CurrentStateKey(), E_UnitState::Idle);
    const Vector3 start = player.GetTransform().Position();
    // One target beyond the battle range, one within the attack range.
    Unit& far = QuietEnemy("E_Tanker", start + Vector3(0.0f, 0.0f, 12.0f));
    // About 3.35 units away (1.5 aside, 3 ahead), so it can be hit without a step.
    Unit& near = QuietEnemy("E_Tanker", start + Vector3(1.5f, 0.0f, 3.0f));
    // Hit points this high keep both targets alive through the run. The refill then brings Hp
    // level with the new maximum, so that any drop below MaxHp later means a hit.
    far.Stat().MaxHp = near.Stat().MaxHp = Engine::BigInt::Pow10(30);
    far.RefillFullHp();
    near.RefillFullHp();
    bool attacked = false;
    // The condition returns false throughout, so the full 2 s run. It serves to look at the state
    // after every frame, since the attack state may be over again by the end.
    RunUntil(
        [&] {
            attacked = attacked || player.CurrentStateKey() == E_UnitState::Attack;
            return false;
        },
        2.0);
    EXPECT_TRUE(attacked);
    EXPECT_LT(near.Hp(), near.Stat().MaxHp);
    const Vector3 moved = player.GetTransform().Position() - start;
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
}

TEST_F(UnitAITest, AutoPlayerClosesInToItsWeaponsBattleRange) {
    BattleManager().SetIsAuto(true);
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    Unit& player = ThePlayer();
    const Vector3 start = player.GetTransform().Position();
    Unit& far = QuietEnemy("E_Tanker", start + Vector3(0.0f, 0.0f, 20.0f));
    far.Stat().MaxHp = Engine::BigInt::Pow10(30);
    far.RefillFullHp();
    // Short on purpose: it shows that the player sets out towards the enemy, not that it arrives.
    RunSeconds(0.5);
    EXPECT_GT(player.GetTransform().Position().z, start.z + 0.5f);
}

TEST_F(UnitAITest, EquippedSummonWalksBackToItsPlaceFasterFromFarther) {
    // Equipping is what gives the summon a place beside the player; the summon of the idle test
    // above lacks it.
    Dunvarra::Common::UserData::AddSummonCard("A_N_Nightmare", 1);
    Dunvarra::Common::UserData::EquipSummonAt(0, "A_N_Nightmare");
    auto* summon = dynamic_cast<Dunvarra::Battle::Summon*>(
        BattleManager().CreateSummon("A_N_Nightmare", Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)));
    ASSERT_NE(summon, nullptr);
    const float speed = summon->Info()->MoveSpeed;
    struct Case {
        float distance;
        float speedFactor;  // |d| - 2, kept within [1, 2]
    };
    // 10 gives 8, cut to 2; 3.5 gives 1.5; 2.5 gives 0.5, raised to 1.
    const Case cases[] = {{10.0f, 2.0f}, {3.5f, 1.5f}, {2.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Read anew in each round, because the summon has walked since and the distance must be
        // exact at the start of the measured frame.
        const Vector3 home = BattleManager().GetSummonAlignPos(summon);
        summon->MoveToDest(home + Vector3(c.distance, 0.0f, 0.0f));
        // Taken after MoveToDest, so the step holds one frame of walking and not the placement. A
        // frame lasts a sixtieth of a second, hence the division by 60 below.
        const Vector3 before = summon->GetTransform().Position();
        RunFrame();
        const float step = glm::length(summon->GetTransform().Position() - before);
        EXPECT_NEAR(step, speed * c.speedFactor / 60.0f, 1e-3f);
        EXPECT_TRUE(summon->IsMoving());
        EXPECT_TRUE(dynamic_cast<Dunvarra::Battle::AI_BasicAlly*>(summon->AI())->IsCommingBack());
    }
    // At its place it stands, rests a moment and stops coming back.
    summon->MoveToDest(BattleManager().GetSummonAlignPos(summon) + Vector3(0.3f, 0.0f, 0.0f));
    RunFrame();
    EXPECT_FALSE(summon->IsMoving());
    EXPECT_TRUE(summon->AI()->IsResting());
    EXPECT_FALSE(dynamic_cast<Dunvarra::Battle::AI_BasicAlly*>(summon->AI())->IsCommingBack());
}

/// Stands in for a summon's skill and counts its uses.
class ProbeSkill : public Dunvarra::Battle::BattleSkillObject {
public:
    // Borrows the id of a real skill, so that Info() supplies the cool time the test waits for.
    ProbeSkill() : BattleSkillObject("SK_Blizzard") {}
    // Records the call and leaves out the base class's work, so the target loses no hit points to
    // the skill. The using line below is needed because this override would otherwise hide the
    // base's other DoSkill overloads.
    void DoSkill(Unit* /*hostUnit*/, Unit* aimingTargetUnit) override {
        ++uses;
        lastTarget = aimingTargetUnit;
    }
    using BattleSkillObject::DoSkill;
    int uses = 0;
    Unit* lastTarget = nullptr;
};

TEST_F(UnitAITest, SummonUsesItsSkillWhenReadyAndBasicAttacksMeanwhile) {
    // After the start's summon refresh, which would take an unequipped summon away; a player that
    // neither kills nor falls keeps the stage from ending meanwhile.
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    // With no attack power the player cannot end the stage by killing, and with the hit points
    // below it does not fall.
    ThePlayer().Stat().Attack = 0;
    ThePlayer().Stat().MaxHp = Engine::BigInt::Pow10(30);
    ThePlayer().RefillFullHp();
    const Vector3 at{-25.0f, 0.0f, 30.0f};
    Unit* summon = BattleManager().CreateSummon("A_N_IceMage", at, Vector3(0.0f, 0.0f, 1.0f));
    ASSERT_NE(summon, nullptr);
    auto* ai = dynamic_cast<Dunvarra::Battle::AI_BasicAlly*>(summon->AI());
    ASSERT_NE(ai, nullptr);
    auto& probe = summon->GetGameObject().AddComponent<ProbeSkill>();
    ai->SetSkillObj(&probe);
    const float coolTime = probe.Info()->CoolTime;

    Unit& target = QuietEnemy("E_Tanker", at + Vector3(0.0f, 0.0f, 3.5f));
    target.Stat().MaxHp = Engine::BigInt::Pow10(30);
    target.RefillFullHp();
    // The skill may begin on cool-down, so the limit is one whole cool time plus 3 s to spare.
    ASSERT_TRUE(RunUntil([&] { return probe.uses > 0; }, coolTime + 3.0));
    EXPECT_EQ(probe.lastTarget, &target);
    // Read right after the use, when the cool-down has just been set back to its full length.
    EXPECT_NEAR(ai->SkillRemainCoolTime(), coolTime, 0.1f);
    // Basic attacks fill the cool-down; the skill waits for it.
    bool attacked = false;
    RunUntil(
        [&] {
            attacked = attacked || summon->CurrentStateKey() == E_UnitState::Attack;
            return false;
        },
        3.0);
    EXPECT_TRUE(attacked);
    // Holds as long as the skill's cool time is longer than the 3 s just run.
    EXPECT_EQ(probe.uses, 1);
}

}  // namespace
