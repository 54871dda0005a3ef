/*
 * Checks the rules a single unit keeps in battle: damage and healing, look direction, knock-back,
 * walking, revival and the materials that show its condition. Each test takes an enemy from
 * QuietEnemy, whose AI is asleep, so that movement and damage come from the test's own calls.
 * Effects that are immediate are read straight after the call, while flights, walking and material
 * flashes need the scene to run for some frames first. Tests with several cases kill their unit at
 * the end of each pass, because the next one is placed on the same spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/AI_BasicAlly.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/ShapeRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/BulletInfo.h"

namespace {

using Dunvarra::Battle::Bullet;
using Dunvarra::Battle::E_UnitState;
using Dunvarra::Battle::Unit;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Engine::Vector3;

class UnitTest : public TestSupport::UnitBattleTest {};

// A far corner of the field, where nothing of the stage reaches in the first seconds.
const Vector3 Aside{30.0f, 0.0f, 40.0f};

// Damage is attack times one combined multiplier, taken from a health pool of 10^40 so that the
// target survives every case and the loss can be read from Hp.
TEST_F(UnitTest, BulletDamageAppliesCriticalAndRecordMultipliersInBigIntegers) {
    struct Case {
        const char* name;
        bool isCrit;
        float critDmgRateAdd;
    };
    const Case cases[] = {
        {"plain", false, 0.0f}, {"critical", true, 0.0f}, {"critical with bonus", true, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& target = QuietEnemy("E_Tanker", Aside);
        target.Stat().MaxHp = BigInt::Pow10(40);
        target.RefillFullHp();
        Unit& shooter = ThePlayer();
        // The trailing 7 gives the attack more digits than a float or double can hold.
        shooter.Stat().Attack = BigInt::Pow10(30) + 7;
        shooter.Stat().CritDmgRate_Add = c.critDmgRateAdd;
        Bullet* bullet =
            BattleManager().CreateBullet("B_Pistol", &shooter, Vector3(0.0f), Aside + Vector3(0, 0, 20));
        ASSERT_NE(bullet, nullptr);
        bullet->SetIsCrit(c.isCrit);

        target.Damaged(bullet);

        float mult = bullet->Info()->DamageMult;
        // The bonus is added to the base critical multiplier, not multiplied with it: the last
        // case scales DamageMult by the base plus 0.75.
        if (c.isCrit) mult *= Dunvarra::Config::Battle_CritDmgMult_Base + c.critDmgRateAdd;
        // The expected loss goes through the same EstimateMultiply with the multipliers already
        // joined in one float. The check is for exact equality, so multiplying in separate steps
        // could round differently and fail.
        const BigInt expected =
            BigInt::Pow10(40) - Dunvarra::TorvinExtension::EstimateMultiply(BigInt::Pow10(30) + 7, mult);
        EXPECT_EQ(target.Hp(), expected);
        bullet->Die();
        target.DieImmediately();
    }
}

TEST_F(UnitTest, HealthStopsAtZeroAndMaxAndDeathHappensOnce) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    unit.Stat().MaxHp = 100;
    unit.RefillFullHp();
    int unregistered = 0;
    // The comparison adds 1 only when the unit leaving is this one, so other enemies cannot
    // disturb the count.
    BattleManager().OnEnemyUnregisted().AddListener([&](Unit* gone) { unregistered += gone == &unit; });

    // Healing at full health is cut off at MaxHp: 100 + 50 stays 100.
    unit.Heal(50);
    EXPECT_EQ(unit.Hp(), 100);
    unit.Damaged(BigInt(30), false, nullptr);
    EXPECT_EQ(unit.Hp(), 70);
    unit.Heal(10);
    EXPECT_EQ(unit.Hp(), 80);

    // The blow exceeds the 80 left, and health stops at 0 instead of going to -420.
    unit.Damaged(BigInt(500), false, nullptr);
    EXPECT_EQ(unit.Hp(), 0);
    EXPECT_FALSE(unit.IsAlive());
    // Neither more damage nor a direct Die may kill a dead unit again, so the unregister event is
    // still counted once.
    unit.Damaged(BigInt(5), false, nullptr);
    unit.Die();
    EXPECT_EQ(unit.Hp(), 0);
    EXPECT_EQ(unregistered, 1);
}

TEST_F(UnitTest, BasicAttackCoolTimeIsTheInverseOfAttackSpeed) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    unit.Stat().AtkSpd = 4.0f;
    EXPECT_FLOAT_EQ(unit.BasicAttackCoolTime(), 0.25f);
    // An attack speed of zero has no inverse, so a very long fixed cooldown is returned in its
    // place.
    unit.Stat().AtkSpd = 0.0f;
    EXPECT_FLOAT_EQ(unit.BasicAttackCoolTime(), 999999.0f);
}

TEST_F(UnitTest, LookVectorIsHorizontalAndIgnoresVerticalOnlyDirections) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    // Height is dropped before normalising: (3, 5, 4) becomes (3, 0, 4) with length 5, which gives
    // (0.6, 0, 0.8).
    unit.SetLookVector(Vector3(3.0f, 5.0f, 4.0f));
    EXPECT_NEAR(unit.LookVector().x, 0.6f, 1e-5f);
    EXPECT_EQ(unit.LookVector().y, 0.0f);
    EXPECT_NEAR(unit.LookVector().z, 0.8f, 1e-5f);
    // Nothing is left of this direction once its height is dropped, so the previous look vector
    // and the transform's facing both stay.
    unit.SetLookVector(Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(unit.LookVector().x, 0.6f, 1e-5f);
    EXPECT_NEAR(unit.GetTransform().Forward().x, 0.6f, 1e-4f);
}

TEST_F(UnitTest, KnockBackStopsAtAWall) {
    struct Case {
        const char* name;
        float jumpAdd;
        bool endsAtTheWall;  // an apex below 0.5 ends the flight on the hit
    };
    const Case cases[] = {{"low flight", 0.0f, true}, {"high flight", 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& unit = QuietEnemy("E_Melee", Aside);
        // The wall is 0.4 thick and centred 2.0 away, so its near face is at 1.8, well inside the
        // push distance of 6.
        Wall(Aside + Vector3(2.0f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 6.0f));
        unit.KnockBack(Vector3(1.0f, 0.0f, 0.0f), 6.0f, c.jumpAdd, true);
        ASSERT_TRUE(unit.IsAirborne());
        ASSERT_TRUE(RunUntil([&] { return unit.IsWallHit(); }, 2.0));
        // This is read as soon as the wall hit is seen: the low flight is already over, while the
        // high one is still in the air and lands later.
        EXPECT_EQ(unit.IsAirborne(), !c.endsAtTheWall);
        ASSERT_TRUE(RunUntil([&] { return !unit.IsAirborne(); }, 3.0));
        const Vector3 landed = unit.GetTransform().Position();
        EXPECT_GT(landed.x, Aside.x + 0.3f);
        EXPECT_LT(landed.x, Aside.x + 1.8f);  // the wall's near face
        EXPECT_EQ(landed.y, 0.0f);
        EXPECT_EQ(unit.CurrentStateKey(), E_UnitState::Idle);
        unit.DieImmediately();
    }
}

TEST_F(UnitTest, KnockBackWithoutWallLandsAtThePushDistanceAndBossesStandFirm) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    // The upward part of the direction is ignored. If it counted, normalising would leave only
    // about 1.1 of the 2.0 push along -z.
    unit.KnockBack(Vector3(0.0f, 3.0f, -2.0f), 2.0f, 0.5f, false);
    EXPECT_EQ(unit.CurrentStateKey(), E_UnitState::Idle);  // no flight state asked for
    ASSERT_TRUE(RunUntil([&] { return !unit.IsAirborne(); }, 2.0));
    EXPECT_NEAR(unit.GetTransform().Position().z, Aside.z - 2.0f, 1e-3f);
    EXPECT_NEAR(unit.GetTransform().Position().x, Aside.x, 1e-3f);

    Unit& boss = QuietEnemy("E_Tanker_Boss", Aside + Vector3(4.0f, 0.0f, 0.0f));
    boss.SetIsBoss(true);
    // A boss ignores both calls, even though each asks for the flight state.
    boss.KnockBack(Vector3(1.0f, 0.0f, 0.0f), 5.0f, 1.0f, true);
    boss.Airborne(1.0f, 3.0f, Aside, true);
    EXPECT_FALSE(boss.IsAirborne());
    EXPECT_EQ(boss.CurrentStateKey(), E_UnitState::Idle);
}

TEST_F(UnitTest, JoystickWalkingStopsShortOfAWall) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    unit.Stat().MoveSpeed = 6.0f;
    // The near face is at z + 2.8: the centre at 3.0 less half the 0.4 thickness.
    Wall(Aside + Vector3(0.0f, 1.0f, 3.0f), Vector3(6.0f, 2.0f, 0.4f));
    // Straight up the screen is +z with the camera behind, looking up the lane.
    BattleManager().Tracker()->SetAzimuth(0.0f);
    BattleManager().Tracker()->Tracking(true);
    for (int frame = 0; frame < 120; ++frame) {
        unit.UpdateMoveFactor(0.0f, 1.0f);
        RunFrame();
    }
    // Manual moving follows the stick, not the distance covered, so it holds while the wall blocks
    // the unit and ends only with FinishMoveFactor.
    EXPECT_TRUE(unit.IsManualMoving());
    const float z = unit.GetTransform().Position().z;
    EXPECT_GT(z, Aside.z + 2.0f);  // it walked up to the wall
    EXPECT_LT(z, Aside.z + 2.8f);  // and never into it
    unit.FinishMoveFactor();
    EXPECT_FALSE(unit.IsManualMoving());
    EXPECT_FALSE(unit.IsMoving());
}

TEST_F(UnitTest, NecromancyRaisesAnEnemyAsAnAllyOnce) {
    Unit& unit = QuietEnemy("E_Melee", Aside);
    // Damage equal to the remaining health is enough to kill, and the unit has to be dead before
    // it can be raised.
    unit.Damaged(unit.Hp(), false, nullptr);
    ASSERT_FALSE(unit.IsAlive());
    unit.Necromance();
    EXPECT_TRUE(unit.IsNecromanced());
    EXPECT_TRUE(unit.IsAlive());
    EXPECT_EQ(unit.Camp(), Dunvarra::Battle::E_Camp::Ally);
    // Changing camp also replaces the AI with the ally one.
    EXPECT_NE(dynamic_cast<Dunvarra::Battle::AI_BasicAlly*>(unit.AI()), nullptr);
    // Clearing the log first makes sure the single error counted below comes from the second call,
    // which reports a duplicate.
    _log.Clear();
    unit.Necromance();
    ASSERT_EQ(_log.Errors().size(), 1u);
    EXPECT_NE(_log.Errors()[0].find("중복 네크로맨싱!!"), std::string::npos);
}

TEST_F(UnitTest, HitsFlashTheDamagedLookAndDeathLeavesTheDeadOne) {
    const auto* config = Dunvarra::Common::LocalDataManager::SO_Config();
    // Both materials must be set, or the comparisons below could pass by matching null with null.
    ASSERT_TRUE(config != nullptr && config->UnitDamagedMaterial && config->UnitDeadMaterial);
    Unit& unit = QuietEnemy("E_Melee", Aside);
    auto* body = unit.Skin()->BodyRenderer();
    ASSERT_NE(body, nullptr);
    // Taken before the first hit, since the flash replaces the shared material for a short time.
    const auto own = body->SharedMaterial();

    unit.Damaged(BigInt(1), false, nullptr);
    EXPECT_EQ(body->SharedMaterial(), config->UnitDamagedMaterial);
    RunSeconds(0.15);
    EXPECT_EQ(body->SharedMaterial(), own);

    unit.Damaged(unit.Hp(), false, nullptr);
    // The killing blow flashes too, so the wait lets that run out before the dead material is
    // checked.
    RunSeconds(0.15);
    EXPECT_EQ(body->SharedMaterial(), config->UnitDeadMaterial);
    EXPECT_FALSE(unit.ColPush()->Enabled());
}

}  // namespace
