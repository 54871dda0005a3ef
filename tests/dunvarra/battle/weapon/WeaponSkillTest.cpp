#include <string>
#include <vector>

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/battle/weapon/SKO_SK_RV_2.h"
#include "dunvarra/battle/weapon/WeaponTestStage.h"

namespace {

using Dunvarra::Battle::BattleWeapon;
using Dunvarra::Battle::E_UnitState;
using Engine::Vector3;
using TestSupport::Fired;

constexpr float Frame = 1.0f / 60.0f;

class WeaponSkillTest : public TestSupport::WeaponTestStage {
protected:
    /// The player turned away, then skill `index` of `weapon` used toward +z from the player's skill state.
    bool UseTowardForward(BattleWeapon& weapon, int index) {
        ThePlayer().SetLookVector({1.0f, 0.0f, 0.0f});
        ThePlayer().ChangeState(E_UnitState::Skill1, true, 999.0f);
        const bool used = weapon.DoActiveSkill(index, &ThePlayer(), Engine::Axis::Forward);
        Settle();
        return used;
    }

    static float Span(const std::vector<Fired>& shots) {
        return shots.empty() ? 0.0f : static_cast<float>(shots.back().frame - shots.front().frame) * Frame;
    }
};

// Every skill once, toward +z with the host facing +x, each in a fresh battle (before the first
// wave): what it fires, over how long, where it takes the host, whether it ends the skill state
// itself, and whether it turns the host to the aim (only the dash, the frenzy and the power-shot
// back-step do; the rest act along the host's own look).
struct SkillCase {
    const char* weaponKey;
    int index;
    const char* skillId;
    const char* bulletId;  // "" for none
    int minCount, maxCount;
    float span;  // seconds from the first bullet to the last
    const char* effectId;
    float movedZ;
    bool endsItself;
    bool facesAim;
};

const SkillCase SkillCases[] = {
    {"W_N_AR", 0, "SK_AR", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_N_MG", 0, "SK_MG", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_N_RF", 0, "SK_RF", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_N_RV", 0, "SK_RV", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_N_SG", 0, "SK_SG", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_N_SM", 0, "SK_SM", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_A_DB", 2, "SK_DB_4", "B_Pistol_Red", 40, 40, 19 * Frame, "", 0.0f, false, false},
    {"W_N_DB", 0, "SK_DB_1", "B_DashSlash_HitBox", 1, 1, 0.0f, "FX_DashSlash", 6.0f, true, true},
    {"W_A_DB", 0, "SK_DB_2", "B_SwordWave", 10, 10, 0.72f, "", 0.0f, true, true},
    {"W_A_DB", 1, "SK_DB_3", "B_Whirlwind_HitBox", 24, 25, 2.4f, "FX_Whirlwind", 0.0f, true, false},
    {"W_A_RV", 2, "SK_RV_3", "B_LightningBall", 1, 1, 0.0f, "", -2.0f, false, false},
    {"W_A_AR", 1, "SK_SonicWave", "B_SonicWave", 1, 1, 0.0f, "", 0.0f, false, false},
    {"W_A_SG", 1, "SK_Incinerate", "B_Incinerate", 1, 1, 0.0f, "FX_CoverExplosion", 0.0f, false, false},
    {"W_A_SM", 1, "SK_Blizzard", "B_Lightning", 7, 7, 0.9f, "", 0.0f, false, false},
    {"W_A_AR", 2, "SK_Barrier", "", 0, 0, 0.0f, "FX_FireShield", 0.0f, false, false},
};

class EverySkillTest : public WeaponSkillTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkillTest, FiresItsBulletsAndMovesItsHost) {
    const SkillCase& c = GetParam();
    BattleWeapon& weapon = Hold(c.weaponKey);
    ASSERT_EQ(weapon.Skills()[static_cast<std::size_t>(c.index)]->SkillId(), c.skillId);
    ASSERT_TRUE(UseTowardForward(weapon, c.index));
    Step(160);
    EXPECT_NEAR(Yaw(ThePlayer().LookVector()), c.facesAim ? 0.0f : -90.0f, 1e-3f);
    const std::vector<Fired> shots = Only(Bullets(), c.bulletId);
    EXPECT_GE(static_cast<int>(shots.size()), c.minCount);
    EXPECT_LE(static_cast<int>(shots.size()), c.maxCount);
    EXPECT_NEAR(Span(shots), c.span, 2.5f * Frame);
    if (*c.effectId != '\0') {
        EXPECT_FALSE(Only(Effects(), c.effectId).empty());
    }
    EXPECT_NEAR(PlayerPos().z, c.movedZ, 1e-3f);
    if (c.endsItself) {
        EXPECT_EQ(ThePlayer().CurrentStateKey(), E_UnitState::Idle);
    }
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkillTest, testing::ValuesIn(SkillCases),
                         [](const testing::TestParamInfo<SkillCase>& caseInfo) {
                             return std::string(caseInfo.param.skillId);
                         });

// The ring of shots: pairs back to back, placed one unit out from the host, turning 18 degrees
// a frame through a full circle from the host's look (+x), not from the aim.
TEST_F(WeaponSkillTest, RoundFireTurnsPairsThroughAFullCircle) {
    BattleWeapon& weapon = Hold("W_N_AR");
    ThePlayer().MoveToDest({2.0f, 0.0f, 3.0f});
    ASSERT_TRUE(UseTowardForward(weapon, 0));
    Step(30);
    const std::vector<Fired> shots = Only(Bullets(), "B_Pistol_Red");
    ASSERT_EQ(shots.size(), 40u);
    for (std::size_t pair = 0; pair < 20; ++pair) {
        SCOPED_TRACE(pair);
        const Fired& out = shots[2 * pair];
        const Fired& back = shots[2 * pair + 1];
        EXPECT_NEAR(std::remainder(Yaw(out.look) + 90.0f - 18.0f * static_cast<float>(pair), 360.0f), 0.0f,
                    1e-2f);
        EXPECT_NEAR(glm::length(out.look + back.look), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(out.position - (Vector3(2, 0, 3) + out.look)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(back.position - (Vector3(2, 0, 3) + back.look)), 0.0f, 1e-4f);
        EXPECT_EQ(out.frame, shots[0].frame + static_cast<std::int64_t>(pair));
    }
}

TEST_F(WeaponSkillTest, BlizzardLaysItsStrikesOneUnitApartAlongTheHostsLook) {
    BattleWeapon& weapon = Hold("W_A_SM");
    ASSERT_TRUE(UseTowardForward(weapon, 1));
    ThePlayer().MoveToDest({3.0f, 0.0f, 0.0f});  // walking on does not bend the line
    Step(70);
    const std::vector<Fired> strikes = Only(Bullets(), "B_Lightning");
    ASSERT_EQ(strikes.size(), 7u);
    for (std::size_t i = 0; i < strikes.size(); ++i)
        EXPECT_NEAR(glm::length(strikes[i].position - Vector3(static_cast<float>(i + 1), 0.0f, 0.0f)), 0.0f,
                    1e-4f)
            << i;
}

// Power-shot back-step: the step back happens at once; the six shots come from the clip's events
// with index 1 only, from either hand in turn, and the sixth ends the skill.
TEST_F(WeaponSkillTest, PowerShotsComeFromTheClipEventsAndTheSixthEndsTheSkill) {
    BattleWeapon& weapon = Hold("W_A_RV");
    Dunvarra::Battle::BattleSkillObject& skill = *weapon.Skills()[0];
    skill.FireSingleSkillBullet(1);  // before the skill is used: nothing is due
    ASSERT_TRUE(UseTowardForward(weapon, 0));
    Step(12);
    EXPECT_NEAR(PlayerPos().z, -2.0f, 1e-3f);
    const float muzzleX = ThePlayer().Skin()->T_GunFire().Position().x;
    skill.FireSingleSkillBullet(0);
    for (int shot = 0; shot < 6; ++shot) {
        EXPECT_EQ(ThePlayer().CurrentStateKey(), E_UnitState::Skill1) << shot;
        skill.FireSingleSkillBullet(1);
    }
    EXPECT_EQ(ThePlayer().CurrentStateKey(), E_UnitState::Idle);
    skill.FireSingleSkillBullet(1);
    const std::vector<Fired> shots = Only(Bullets(), "B_PowerShot");
    ASSERT_EQ(shots.size(), 6u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i].position.x - muzzleX, i % 2 == 0 ? 0.2f : -0.2f, 1e-4f) << i;
        EXPECT_NEAR(Yaw(shots[i].look), 0.0f, 1e-3f);
    }
}

// Dash with targeted fire: the nearest enemies queued round and round to six shots, each shot at
// the next one; without enemies every shot goes back along the dash.
TEST_F(WeaponSkillTest, TargetedDashQueuesTheNearestEnemiesRoundRobin) {
    BattleWeapon& weapon = Hold("W_A_RV");
    auto& skill = static_cast<Dunvarra::Battle::SKO_SK_RV_2&>(*weapon.Skills()[1]);

    ASSERT_TRUE(UseTowardForward(weapon, 1));
    EXPECT_TRUE(skill.TargetQueue().empty());
    for (int shot = 0; shot < 6; ++shot)
        skill.FireSingleSkillBullet(2);
    Step(15);
    EXPECT_NEAR(PlayerPos().z, 2.0f, 1e-3f);
    std::vector<Fired> shots = Only(Bullets(), "B_Pistol_Fire");
    ASSERT_EQ(shots.size(), 6u);
    for (const Fired& f : shots)
        EXPECT_NEAR(std::abs(Yaw(f.look)), 180.0f, 1e-2f);

    Dunvarra::Battle::Unit& nearer = QuietEnemy({-3.0f, 0.0f, 2.0f});
    Dunvarra::Battle::Unit& farther = QuietEnemy({4.0f, 0.0f, 2.0f});
    weapon.EquipSetting(&ThePlayer());
    ClearLogs();
    ASSERT_TRUE(UseTowardForward(weapon, 1));
    const std::vector<int> expected{nearer.Hash(),  farther.Hash(), nearer.Hash(),
                                    farther.Hash(), nearer.Hash(),  farther.Hash()};
    EXPECT_EQ(std::vector<int>(skill.TargetQueue().begin(), skill.TargetQueue().end()), expected);
    Step(15);
    for (int shot = 0; shot < 6; ++shot) {
        skill.FireSingleSkillBullet(2);
        const Vector3 aim = (shot % 2 == 0 ? nearer : farther).GetTransform().Position() - PlayerPos();
        EXPECT_NEAR(Yaw(ThePlayer().LookVector()), Yaw(aim), 1e-2f) << shot;
    }
    EXPECT_EQ(Only(Bullets(), "B_Pistol_Fire").size(), 6u);
    EXPECT_TRUE(skill.TargetQueue().empty());
}

// A summon uses its skill object at its target: the skill goes toward it (the burst onto it).
TEST_F(WeaponSkillTest, ASkillUsedAtATargetAimsAtIt) {
    struct Case {
        const char* weaponKey;
        int index;
        const char* bulletId;
        bool onTarget;  // placed on the target rather than at the host
    };
    const Case cases[] = {{"W_A_AR", 1, "B_SonicWave", false},
                          {"W_A_SM", 1, "B_Lightning", false},
                          {"W_A_SG", 1, "B_Incinerate", true},
                          {"W_N_MG", 0, "B_Pistol_Red", false}};
    Dunvarra::Battle::Unit& enemy = QuietEnemy({4.0f, 0.0f, 4.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulletId);
        ClearLogs();
        ThePlayer().SetLookVector({-1.0f, 0.0f, 0.0f});
        BattleWeapon& weapon = Hold(c.weaponKey);
        weapon.Skills()[static_cast<std::size_t>(c.index)]->DoSkill(&ThePlayer(), &enemy);
        Settle();
        const std::vector<Fired> shots = Only(Bullets(), c.bulletId);
        ASSERT_FALSE(shots.empty());
        EXPECT_NEAR(Yaw(shots.front().look), -45.0f, 1e-2f);
        if (c.onTarget) {
            EXPECT_NEAR(glm::length(shots.front().position - enemy.GetTransform().Position()), 0.0f, 1e-4f);
        }
        EXPECT_EQ(shots.size(), c.bulletId == std::string("B_Pistol_Red") ? 2u : 1u);
        weapon.GetGameObject().SetActive(false);
    }
}

// A host that dies mid-skill is left alone: no more bullets (nor the state's end, which would lift
// it out of its death).
TEST_F(WeaponSkillTest, ASkillStopsWhenItsHostDies) {
    BattleWeapon& weapon = Hold("W_A_DB");  // SK_DB_3: hits every 0.1 s for 2.5 s, then ends the state
    ASSERT_TRUE(UseTowardForward(weapon, 1));
    Step(30);
    ThePlayer().DieImmediately();
    const std::size_t before = Only(Bullets(), "B_Whirlwind_HitBox").size();
    Step(150);
    EXPECT_EQ(Only(Bullets(), "B_Whirlwind_HitBox").size(), before);
}

TEST_F(WeaponSkillTest, BarrierHealsTheHost) {
    BattleWeapon& weapon = Hold("W_A_AR");
    const Engine::BigInt full = ThePlayer().Hp();
    ThePlayer().SetHp(full - Engine::BigInt(500));
    ASSERT_TRUE(UseTowardForward(weapon, 2));
    EXPECT_EQ(ThePlayer().Hp(), full - Engine::BigInt(400));
}

// A skill used while it cools down does nothing and keeps its timer running; the cool-down counts
// battle time; equipping makes every skill ready again.
TEST_F(WeaponSkillTest, CoolDownsRefuseEarlyUseAndCountBattleTime) {
    BattleWeapon& weapon = Hold("W_N_SG");  // SK_SG: 9 s
    ASSERT_TRUE(UseTowardForward(weapon, 0));
    Step(60);
    EXPECT_NEAR(weapon.GetSkillRemainCoolTime(0), 8.0f, 0.05f);
    ClearLogs();
    EXPECT_FALSE(UseTowardForward(weapon, 0));
    Step(1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_NEAR(weapon.GetSkillRemainCoolTime(0), 8.0f - Frame, 0.05f);

    Dunvarra::Battle::TimeManager::StartSlowMotion(10.0f, 0.5f);
    Step(60);
    EXPECT_NEAR(weapon.GetSkillRemainCoolTime(0), 7.5f - Frame, 0.05f);
    Dunvarra::Battle::TimeManager::EndSlowMotion();
    EXPECT_NEAR(weapon.GetSkillCoolTime_ElapsedRate(0), 1.5f / 9.0f, 0.01f);
    EXPECT_FALSE(weapon.IsSkillReady(0));

    weapon.EquipSetting(&ThePlayer());
    EXPECT_TRUE(weapon.IsSkillReady(0));
    EXPECT_EQ(weapon.GetSkillRemainCoolTime(0), 0.0f);
    EXPECT_EQ(weapon.GetSkillCoolTime_ElapsedRate(0), 1.0f);
    EXPECT_TRUE(UseTowardForward(weapon, 0));
}

TEST_F(WeaponSkillTest, ABackShotGoesAwayFromTheTarget) {
    BattleWeapon& weapon = Hold("W_N_DB");  // SK_DB_1 dashes 6 along the aim
    Dunvarra::Battle::Unit& enemy = QuietEnemy({0.0f, 0.0f, 5.0f});
    ASSERT_TRUE(weapon.DoActiveSkill(0, &ThePlayer(), &enemy, true));
    Step(3);
    EXPECT_NEAR(PlayerPos().z, -6.0f, 1e-3f);
}

TEST_F(WeaponSkillTest, BadUsesAreLoggedAndDoNothing) {
    BattleWeapon& weapon = Hold("W_N_AR");
    EXPECT_FALSE(weapon.DoActiveSkill(0, &ThePlayer(), nullptr, false));
    EXPECT_FALSE(weapon.DoActiveSkill(1, &ThePlayer(), Engine::Axis::Forward));
    EXPECT_FALSE(weapon.DoActiveSkill(-1, &ThePlayer(), Engine::Axis::Forward));
    EXPECT_EQ(weapon.GetSkillRemainCoolTime(3), 0.0f);
    EXPECT_EQ(weapon.GetSkillCoolTime_ElapsedRate(3), 0.0f);
    EXPECT_EQ(_log.CountErrors("무기스킬 대상 유닛이 null"), 1);
    EXPECT_EQ(_log.CountErrors("무기 스킬 인덱스가 잘못되었습니다"), 4);
    EXPECT_TRUE(weapon.IsSkillReady(0));
    _log.Clear();
}

}  // namespace
