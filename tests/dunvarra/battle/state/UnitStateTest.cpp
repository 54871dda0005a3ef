/*
 * Puts units into battle states and checks which requests they refuse, how timed states and locks
 * run out, and what a state sets on its unit. Requests go through ChangeState, DoIdle and
 * TryDoBasicAttack; an unforced one is refused while something holds the unit, and a true force
 * argument overrides the hold. Time passes only when a test runs frames, so checks made between
 * two runs see the unit at one instant.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"
#include "engine/animation/Animator.h"

namespace {

using Dunvarra::Battle::E_UnitState;
using Dunvarra::Battle::Unit;
using Engine::Vector3;

class UnitStateTest : public TestSupport::UnitBattleTest {};

const Vector3 Aside{30.0f, 0.0f, 40.0f};

TEST_F(UnitStateTest, StunFlightLockAndDeathRefuseUnforcedChanges) {
    // hold brings a fresh unit into the condition; heldState is the key it must show then, and
    // still show after every refused request.
    struct Case {
        const char* name;
        std::function<void(Unit&)> hold;
        E_UnitState heldState;
    };
    const std::vector<Case> cases = {
        {"stunned", [](Unit& u) { u.Stun(1.0f); }, E_UnitState::Stun},
        {"airborne", [](Unit& u) { u.Airborne(1.0f, 2.0f, u.GetTransform().Position(), true); },
         E_UnitState::Airborne},
        {"state-locked", [](Unit& u) { u.ChangeState(E_UnitState::Swap, false, 1.0f); }, E_UnitState::Swap},
        {"dead", [](Unit& u) { u.Damaged(u.Hp(), false, nullptr); }, E_UnitState::Die},
        // Idle in name, but in the air: still no attack.
        {"pushed", [](Unit& u) { u.KnockBack(Vector3(1.0f, 0.0f, 0.0f), 3.0f, 0.5f, false); },
         E_UnitState::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& unit = QuietEnemy("E_Melee", Aside);
        c.hold(unit);
        ASSERT_EQ(unit.CurrentStateKey(), c.heldState);
        EXPECT_FALSE(unit.IsStateChangeable());
        EXPECT_FALSE(unit.ChangeState(E_UnitState::Attack));
        // A refused attack must have no side effect either: the number of active bullets has to
        // stay the same.
        const int bulletsBefore = Dunvarra::Battle::BulletPool::Counts().active;
        EXPECT_FALSE(unit.TryDoBasicAttack(0.0f));
        EXPECT_EQ(Dunvarra::Battle::BulletPool::Counts().active, bulletsBefore);
        unit.DoIdle();
        EXPECT_EQ(unit.CurrentStateKey(), c.heldState);
        // Death is left out of the forced change, and a dead unit needs no killing below.
        if (c.heldState == E_UnitState::Die) continue;
        EXPECT_TRUE(unit.ChangeState(E_UnitState::Attack, true));
        EXPECT_EQ(unit.CurrentStateKey(), E_UnitState::Attack);
        // Clears the spot, as the next case puts its enemy in the same place.
        unit.DieImmediately();
    }
}

TEST_F(UnitStateTest, TimedStatesEndThemselvesBackToIdle) {
    Unit& stunned = QuietEnemy("E_Melee", Aside);
    stunned.Stun(0.5f);
    // 0.4 s falls short of the 0.5 s stun and 0.4 + 0.2 = 0.6 s is past it, so the two checks
    // bracket its end.
    RunSeconds(0.4);
    EXPECT_EQ(stunned.CurrentStateKey(), E_UnitState::Stun);
    RunSeconds(0.2);
    EXPECT_EQ(stunned.CurrentStateKey(), E_UnitState::Idle);
    EXPECT_TRUE(stunned.ChangeState(E_UnitState::Attack));

    Unit& locked = QuietEnemy("E_Melee", Aside + Vector3(3.0f, 0.0f, 0.0f));
    // The third argument is a lock in seconds. While it runs even Idle is refused; 0.35 s later
    // the same unforced request passes.
    ASSERT_TRUE(locked.ChangeState(E_UnitState::Attack, false, 0.3f));
    EXPECT_FALSE(locked.ChangeState(E_UnitState::Idle));
    RunSeconds(0.35);
    EXPECT_TRUE(locked.ChangeState(E_UnitState::Idle));
}

TEST_F(UnitStateTest, StatesSetTheirMoveAimAndSkillFlags) {
    struct Case {
        E_UnitState state;
        float moveMult;
        bool aiming;
        bool skill;
    };
    // One unit goes through the rows in order, so a state must overwrite what the last one left:
    // Summon has to drop Attack's aiming, and Swap has to drop Skill2's skill flag.
    const Case cases[] = {
        {E_UnitState::Idle, 1.0f, false, false},   {E_UnitState::Attack, 1.0f, true, false},
        {E_UnitState::Summon, 1.0f, false, false}, {E_UnitState::Airborne, 0.0f, false, false},
        {E_UnitState::Stun, 0.0f, false, false},   {E_UnitState::Skill2, 0.0f, false, true},
        {E_UnitState::Swap, 0.0f, false, false},
    };
    Unit& unit = QuietEnemy("E_Ranged", Aside);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.state)));
        // Forced, since Airborne and Stun would refuse the row after them.
        ASSERT_TRUE(unit.ChangeState(c.state, true));
        EXPECT_EQ(unit.State_MoveSpeedMult, c.moveMult);
        EXPECT_EQ(unit.State_LookAimingEnemy, c.aiming);
        EXPECT_EQ(unit.IsSkillState(), c.skill);
    }
}

TEST_F(UnitStateTest, PlayerAttackCycleFollowsTheWeaponsAnimationCount) {
    struct Case {
        const char* weapon;  // BA_AnimCount 1, 2 and 3
        std::vector<int> indexes;
    };
    // The index wraps at the weapon's count: the fourth attack has index 3 % 2 = 1 with two
    // animations and 3 % 3 = 0 with three.
    const Case cases[] = {{"W_N_SG", {0, 0, 0, 0}}, {"W_N_RV", {0, 1, 0, 1}}, {"W_N_DB", {0, 1, 2, 0}}};
    const int hashes[] = {Unit::HASH_Attack, Unit::HASH_Attack2, Unit::HASH_Attack3};
    auto& player = ThePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        player.SetUpPlayerWeapons({c.weapon});
        player.SetCurBasicAtkAnimIndex(0);
        for (const int expected : c.indexes) {
            // No frame runs between steps, so the index has to move on without any time passing.
            // It is read before the change because the attack plays the clip of the index it
            // finds.
            ASSERT_EQ(player.CurBasicAtkAnimIndex(), expected);
            ASSERT_TRUE(player.ChangeState(E_UnitState::Attack, true));
            // During a blend the current state is still the clip being left, so the one being
            // entered is read from the next state.
            const Engine::AnimatorStateInfo heading =
                player.Anim()->IsInTransition(Unit::ANIM_LAYER_STATE)
                    ? player.Anim()->GetNextAnimatorStateInfo(Unit::ANIM_LAYER_STATE)
                    : player.Anim()->GetCurrentAnimatorStateInfo(Unit::ANIM_LAYER_STATE);
            EXPECT_EQ(heading.ShortNameHash(), hashes[expected]) << "step " << expected;
        }
    }
}

TEST_F(UnitStateTest, StageSkippingWalksAlongTheLaneAtMoveSpeed) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    unit.Stat().MoveSpeed = 3.0f;
    // Looks across the lane first, so the final look along z can only come from the state itself.
    unit.SetLookVector(Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(unit.ChangeState(E_UnitState::StageSkipping, true));
    EXPECT_TRUE(unit.IsMoving());
    RunFrames(30);
    const Vector3 at = unit.GetTransform().Position();
    // Thirty frames are half a second, so 3 * 0.5 = 1.5 units; the tolerance of 0.06 is a little
    // over one frame's step of 3 / 60 = 0.05.
    EXPECT_NEAR(at.z - Aside.z, 3.0f * 0.5f, 0.06f);
    EXPECT_NEAR(at.x, Aside.x, 1e-4f);
    EXPECT_NEAR(unit.LookVector().z, 1.0f, 1e-5f);
    unit.DoIdle(true);
    EXPECT_FALSE(unit.IsMoving());
}

TEST_F(UnitStateTest, AnAttackEndsWithItsClip) {
    Unit& unit = QuietEnemy("E_Ranged", Aside);
    ASSERT_TRUE(unit.TryDoBasicAttack(0.0f));
    EXPECT_EQ(unit.CurrentStateKey(), E_UnitState::Attack);
    // Nothing here asks for Idle: the unit has to return by itself, and 2 s is only the limit for
    // waiting.
    EXPECT_TRUE(RunUntil([&] { return unit.CurrentStateKey() == E_UnitState::Idle; }, 2.0));
}

}  // namespace
