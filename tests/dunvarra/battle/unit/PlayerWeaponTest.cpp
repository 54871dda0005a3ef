/*
 * Drives the player's weapon slots, swaps and skills inside the battle scene and reads the results
 * back from the player. Each test fills the slots with SetUpPlayerWeapons, acts through a swap, a
 * skill or the stick, and then checks the weapon index, the state key, the visible models or the
 * position. The tests on the swap pose, on skills and on aiming first run the scene into the
 * BATTLE phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/Transform.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace {

using Dunvarra::Battle::BattleWeapon;
using Dunvarra::Battle::E_UnitState;
using Dunvarra::Battle::Unit;
using Engine::Vector3;

class PlayerWeaponTest : public TestSupport::UnitBattleTest {
protected:
    // A null weapon counts as not shown, so a missing model fails an expectation instead of being
    // dereferenced.
    static bool Shown(const BattleWeapon* weapon) {
        return weapon != nullptr && weapon->GetGameObject().ActiveSelf();
    }
};

TEST_F(PlayerWeaponTest, TwoHandedWeaponsMakeTwoModelsAndSwappingShowsOnlyTheCurrentOnes) {
    auto& player = ThePlayer();
    player.SetUpPlayerWeapons(
        {"W_N_RV", "", "W_N_SG"});  // a two-handed revolver pair, an empty slot, a shotgun
    // The empty key takes up no slot: three keys give two weapons, and the shotgun moves up to
    // index 1.
    ASSERT_EQ(player.WeaponSlots().size(), 2u);
    BattleWeapon* pair = player.WeaponSlots()[0].Get();
    BattleWeapon* shotgun = player.WeaponSlots()[1].Get();
    ASSERT_NE(pair->OtherWeapon(), nullptr);
    EXPECT_EQ(shotgun->OtherWeapon(), nullptr);
    EXPECT_TRUE(pair->OtherWeapon()->GetTransform().IsChildOf(*player.Skin()->T_WeaponAnchor_Other()));
    EXPECT_EQ(player.CurWeapon(), pair);

    struct Step {
        const char* name;
        bool pairShown;
        bool shotgunShown;
    };
    const Step steps[] = {{"start", true, false}, {"next", false, true}, {"next again", true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // With two slots the second swap wraps round, 0 to 1 and back to 0, so the pair has to
        // reappear with both of its models.
        if (std::string(step.name) != "start") player.SwapToNextWeapon();
        EXPECT_EQ(Shown(pair), step.pairShown);
        EXPECT_EQ(Shown(pair->OtherWeapon()), step.pairShown);
        EXPECT_EQ(Shown(shotgun), step.shotgunShown);
    }
}

TEST_F(PlayerWeaponTest, SwappingWhileStunnedNeedsForce) {
    auto& player = ThePlayer();
    player.SetUpPlayerWeapons({"W_N_AR", "W_N_SG"});
    player.Stun(1.0f);
    // The second argument is the force flag. Without it the stun refuses the swap and the index
    // stays at 0, while SwapToNextWeapon below gets through the same stun.
    EXPECT_FALSE(player.SwapWeapon(1, false));
    EXPECT_EQ(player.CurWeaponIndex(), 0);
    player.SwapToNextWeapon();
    EXPECT_EQ(player.CurWeaponIndex(), 1);
    // Force does not lift the range check: index 5 is refused because only slots 0 and 1 exist.
    EXPECT_FALSE(player.SwapWeapon(5, true));
}

// A swap asked for in battle plays the swap pose: the Swap state, held until its clip ends it.
TEST_F(PlayerWeaponTest, ASwapEntersTheSwapStateUntilItsClipEnds) {
    auto& player = ThePlayer();
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    player.SetUpPlayerWeapons({"W_N_AR", "W_N_SG"});
    player.SwapToNextWeapon();
    EXPECT_EQ(player.CurWeaponIndex(), 1);
    EXPECT_EQ(player.CurrentStateKey(), E_UnitState::Swap);
    RunSeconds(Dunvarra::Battle::Player::SwapPoseTime * 0.5);
    EXPECT_EQ(player.CurrentStateKey(), E_UnitState::Swap) << "an attack does not cut the pose short";
    // Half a pose has already run, so this ends at 1.5 pose times, clear of the exact moment the
    // clip finishes.
    RunSeconds(Dunvarra::Battle::Player::SwapPoseTime);
    EXPECT_NE(player.CurrentStateKey(), E_UnitState::Swap);
}

TEST_F(PlayerWeaponTest, SkillsAreRefusedWithoutTargetOrWhileCoolingDown) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    RunSeconds(0.5);
    auto& player = ThePlayer();
    player.SetUpPlayerWeapons({"W_N_AR"});
    ASSERT_EQ(player.CurWeapon()->Info()->key, "W_N_AR");
    player.AI()->SetCurAimingTarget(nullptr);
    player.AI()->RestAI(9999.0f);  // keeps the search from picking a target on its own
    // A refused skill must leave the state as it was, so the state is kept here to compare with
    // afterwards.
    const E_UnitState before = player.CurrentStateKey();
    EXPECT_FALSE(player.TryDoWeaponSkill(0, Vector3(0.0f)));
    EXPECT_EQ(player.CurrentStateKey(), before);

    Unit& target = QuietEnemy("E_Tanker", player.GetTransform().Position() + Vector3(0.0f, 0.0f, 4.0f));
    // MaxHp has to be raised before the refill, which fills up to it. The huge pool keeps the
    // target alive through the skill, so the later refusal cannot come from having lost it.
    target.Stat().MaxHp = Engine::BigInt::Pow10(30);
    target.RefillFullHp();
    player.AI()->SetCurAimingTarget(&target);
    ASSERT_TRUE(player.TryDoWeaponSkill(0, Vector3(0.0f)));
    EXPECT_TRUE(player.IsSkillState());
    // Waiting for the skill state to end leaves the cooldown as the reason for the second refusal,
    // not a skill that is still playing.
    ASSERT_TRUE(RunUntil([&] { return !player.IsSkillState(); }, 6.0));
    EXPECT_FALSE(player.CurWeapon()->IsSkillReady(0));
    EXPECT_FALSE(player.TryDoWeaponSkill(0, Vector3(0.0f)));
    EXPECT_FALSE(player.IsSkillState());
}

TEST_F(PlayerWeaponTest, WhileASkillIsAimedTheStickTurnsTheAimNotTheFeet) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    RunSeconds(0.5);
    auto& player = ThePlayer();
    player.SetUpPlayerWeapons({"W_N_AR"});
    Dunvarra::Battle::BattleSkillPreview& preview = *BattleManager().SkillPreviewManager();
    preview.StartCasting(0);
    ASSERT_TRUE(preview.IsCasting());
    const Vector3 start = player.GetTransform().Position();
    // The angle is in radians, a quarter turn from straight up, which is 0.
    const float right = 1.5707964f;  // the stick pushed to the right
    for (int frame = 0; frame < 10; ++frame) {
        player.UpdateMoveFactor(right, 1.0f);
        RunFrame();
    }
    EXPECT_NEAR(glm::length(player.GetTransform().Position() - start), 0.0f, 1e-4f);
    // A horizontal unit vector with x above 0.9 lies within about 26 degrees of +x, so the aim has
    // followed the stick.
    EXPECT_GT(preview.CastingLookVector().x, 0.9f);
    // Ends the cast without trying a skill, which also takes battle time out of its slowed aiming
    // scale.
    preview.EndCasting_WithDoNothing();
    player.FinishMoveFactor();
}

}  // namespace
