#include <vector>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/weapon/WeaponTestStage.h"

namespace {

using Dunvarra::Battle::E_UnitState;
using TestSupport::Fired;

// The player's own path: a skill used through the player plays its state's clip from the
// weapon's animation set, whose events reach the skill object through the skin.
class PlayerSkillClipTest : public TestSupport::WeaponTestStage {
protected:
    void EquipAndAim(const char* weaponKey) {
        ThePlayer().SetUpPlayerWeapons({weaponKey});
        target = &QuietEnemy({0.0f, 0.0f, 6.0f});
        ThePlayer().AI()->SetCurAimingTarget(target);
    }
    /// Skill `index` through the player: six `bulletId`s from its clip's events, then its state ends.
    void ExpectVolley(int index, const char* bulletId, E_UnitState state) {
        ASSERT_TRUE(ThePlayer().TryDoWeaponSkill(index, Engine::Vector3(0.0f)));
        EXPECT_EQ(ThePlayer().CurrentStateKey(), state);
        Step(90);
        EXPECT_EQ(Only(Bullets(), bulletId).size(), 6u);
        EXPECT_NE(ThePlayer().CurrentStateKey(), state);
        EXPECT_FALSE(ThePlayer().TryDoWeaponSkill(index, Engine::Vector3(0.0f)));  // cooling down
    }

    Dunvarra::Battle::Unit* target = nullptr;
};

// Each in a fresh battle: the flow's own start of the fight sets the player idle a little later.
TEST_F(PlayerSkillClipTest, PowerShotsFireOnTheirClipsEvents) {
    EquipAndAim("W_A_RV");
    ExpectVolley(0, "B_PowerShot", E_UnitState::Skill2);
}

TEST_F(PlayerSkillClipTest, TargetedShotsFireOnTheirClipsEvents) {
    EquipAndAim("W_A_RV");
    ExpectVolley(1, "B_Pistol_Fire", E_UnitState::Skill3);
}

TEST_F(PlayerSkillClipTest, WhirlwindHoldsItsStateUntilItStops) {
    EquipAndAim("W_A_DB");
    ASSERT_TRUE(ThePlayer().TryDoWeaponSkill(1, Engine::Vector3(0.0f)));
    Step(120);
    EXPECT_EQ(ThePlayer().CurrentStateKey(), E_UnitState::Skill4);
    Step(40);
    EXPECT_NE(ThePlayer().CurrentStateKey(), E_UnitState::Skill4);
}

}  // namespace
