/*
 * Follows bullets and effects from firing to their return to the pool, with motion and age counted
 * in battle time. The shared stage supplies the tables, the shooter and a frame of a quarter
 * second, so the expected positions follow from speed x frames. Pooled objects are reused: a
 * pointer kept from an earlier shot may be the same object as the next one. Two derived stages
 * change the tables where the shipped values would not show the behaviour under test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/combat/CombatStage.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/physics/LayerMask.h"

namespace {
using Dunvarra::Battle::Bullet;
using Dunvarra::Battle::E_Camp;
using Dunvarra::Battle::Effect;
using Dunvarra::Battle::TimeManager;
using Kelvaro::Statics::BulletInfo;

class BulletFlightTest : public CombatTest::CombatStage {};

// B_Pistol_E: speed 12, life 1.5 s of battle time.
TEST_F(BulletFlightTest, FliesLevelOnBattleTimeAndLivesLongerUnderSlowMotion) {
    // The camp passed in is the side to be hit, so a shot at allies belongs on the enemies' bullet
    // layer. The direction {3, 5, 0} loses its height and becomes {1, 0, 0}.
    Bullet* bullet = Fire(BulletInfo::B_Pistol_E, {0, 1, 0}, {3, 5, 0}, E_Camp::Ally);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->LookVector(), Engine::Vector3(1, 0, 0)) << "level and normalised";
    EXPECT_EQ(bullet->GetGameObject().Layer(), Engine::LayerMask::NameToLayer("EnemyBullet"));

    RunFrames(4);  // 1 s at full speed
    EXPECT_NEAR(bullet->GetTransform().Position().x, 12.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bullet->GetTransform().Position().y, 1.0f);

    // A tenth of the speed: the next engine second adds 12 x 0.1 = 1.2 units, from 12 to 13.2.
    TimeManager::StartSlowMotion(100, 0.1f);
    RunFrames(4);  // 1 engine second, 0.1 s of battle time
    EXPECT_NEAR(bullet->GetTransform().Position().x, 13.2f, 1e-4f);

    RunFrames(14);  // 1.45 s of battle time in all
    EXPECT_TRUE(bullet->IsAlive()) << "the slowed life is not over after 5.5 engine seconds";
    // Three more frames add 3 x 0.25 x 0.1 = 0.075 s, which takes the age to 1.525 s, past the
    // life of 1.5 s.
    RunFrames(3);
    EXPECT_FALSE(bullet->IsAlive());
}

TEST_F(BulletFlightTest, FlightIsInTheWorldWhateverTheParentIsTurnedOrScaledTo) {
    Engine::GameObject& layer = Engine::GameObject::Create("TurnedLayer");
    layer.GetTransform().SetPosition({5, 0, 0});
    layer.GetTransform().SetEulerAngles({0, 90, 0});
    layer.GetTransform().SetLocalScale({2, 2, 2});
    Bullet* bullet = Fire(BulletInfo::B_Pistol_E, {1, 1, 1}, {0, 0, 1}, E_Camp::Ally);
    ASSERT_NE(bullet, nullptr);
    // Parented after firing, and its world position must survive that. The flight is 12 x 0.5 = 6
    // units along world z, from 1 to 7; moving in the layer's own space would turn the path and
    // double it.
    bullet->GetTransform().SetParent(&layer.GetTransform());
    RunFrames(2);  // 0.5 s at 12 units a second
    const Engine::Vector3 at = bullet->GetTransform().Position();
    EXPECT_LT(glm::distance(at, Engine::Vector3(1, 1, 7)), 1e-4f);
    EXPECT_LT(glm::distance(bullet->GetTransform().Forward(), Engine::Vector3(0, 0, 1)), 1e-5f);
}

TEST_F(BulletFlightTest, AnExpiredBulletIsBackInItsPoolAndTheNextShotReusesIt) {
    Bullet* bullet = Fire(BulletInfo::B_Pistol, {0, 0, 0}, {0, 0, 0}, E_Camp::Enemy);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->LookVector(), Engine::Vector3(0, 0, 1)) << "no direction means world forward";
    EXPECT_EQ(bullet->GetGameObject().Layer(), Engine::LayerMask::NameToLayer("AllyBullet"));
    EXPECT_EQ(ActiveOf(BulletInfo::B_Pistol), 1);

    // Three frames are 0.75 s, the first frame end past 0.6 s.
    RunFrames(3);  // life 0.6 s
    EXPECT_FALSE(bullet->IsAlive());
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    EXPECT_EQ(ActiveOf(BulletInfo::B_Pistol), 0);
    EXPECT_EQ(bullet->GetTransform().Parent(), Dunvarra::Battle::ObjectPoolManager<Bullet>::PoolParent());

    Bullet* again = Fire(BulletInfo::B_Pistol, {5, 0, 5}, {-1, 0, 0}, E_Camp::Enemy);
    // The pool hands out the same object again, so both pointers now name the new shot.
    EXPECT_EQ(again, bullet);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_FALSE(again->IsCrit());
    // Half a second is within a fresh life of 0.6 s; an age carried over from the first shot would
    // already have ended it.
    RunFrames(2);
    EXPECT_TRUE(again->IsAlive()) << "a reused bullet gets its whole life again";
    RunFrame();
    EXPECT_FALSE(again->IsAlive());
}

TEST_F(BulletFlightTest, ASwitchedOffCarrierSendsItsBulletsHomeAndADestroyedOneLosesThem) {
    Engine::GameObject& carrier = Engine::GameObject::Create("Carrier");
    Bullet* bullet = Fire(BulletInfo::B_Blade_HitBox, {0, 0, 0}, {0, 0, 1}, E_Camp::Enemy);
    Effect* effect = Dunvarra::Battle::EffectPool::CreateEffect("FX_LevelUp", {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(bullet != nullptr && effect != nullptr);
    bullet->GetTransform().SetParent(&carrier.GetTransform());
    effect->GetTransform().SetParent(&carrier.GetTransform());

    carrier.SetActive(false);  // as a unit going back to its pool
    EXPECT_FALSE(bullet->IsAlive());
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(ActiveOf(BulletInfo::B_Blade_HitBox), 0);
    EXPECT_EQ(ActiveOf("FX_LevelUp"), 0);
    // A child left under the carrier would become active again here, so this holds only if the
    // bullet was moved away or switched off itself.
    carrier.SetActive(true);
    EXPECT_FALSE(bullet->GetGameObject().ActiveInHierarchy()) << "it does not wake up again with its carrier";

    Bullet* lost = Fire(BulletInfo::B_Pistol_E, {0, 0, 0}, {0, 0, 1}, E_Camp::Ally);
    ASSERT_NE(lost, nullptr);
    lost->GetTransform().SetParent(&carrier.GetTransform());
    Engine::Destroy(&carrier);
    // The destruction is given a frame to take effect before the pool is counted.
    RunFrame();
    auto* pool = Dunvarra::Battle::ObjectPoolManager<Bullet>::FindPool(BulletInfo::B_Pistol_E);
    EXPECT_EQ(pool->Count(), pool->Capacity() - 1) << "the destroyed bullet is no longer counted";
    // Returning everything must also work after the pool has lost a bullet: the rest are inactive,
    // one short of the capacity.
    Dunvarra::Battle::BulletPool::ReturnAll();
    EXPECT_EQ(pool->InactiveCount(), pool->Capacity() - 1);
}

// One way for a bullet to end, and how many of the named follow-up must then be active. The
// follow-up may be a bullet or an effect, as ActiveOf answers for both.
struct FollowUpCase {
    const char* bulletId;
    bool lifeRunsOut;  // else the bullet dies as on a hit
    const char* followUp;
    int followUps;
};

TEST_F(BulletFlightTest, FollowUpsAppearOnlyWhenTheirMomentComes) {
    const FollowUpCase cases[] = {
        {"B_Nuke_Missile", true, "B_Nuke_HitBox", 1},     // LifeTimeDeadBullet at the end of life
        {"B_Nuke_Missile", false, "B_Nuke_HitBox", 0},    // not when it dies before
        {"B_Incinerate", false, "FX_CoverExplosion", 1},  // StartFx as it is fired
        {"B_Pistol", true, "FX_Hit_Pistol", 0},           // the hit effect needs a hit
    };
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(std::string(c.bulletId) + (c.lifeRunsOut ? " expiring" : " dying"));
        // Both pools are emptied for each case, or the hit box left by the first row would be
        // counted in the second, which expects none.
        Dunvarra::Battle::BulletPool::ReturnAll();
        Dunvarra::Battle::EffectPool::ReturnAll();
        Bullet* bullet = Fire(c.bulletId, {1, 0, 2}, {0, 0, -1}, E_Camp::Ally, 250);
        ASSERT_NE(bullet, nullptr);
        if (c.lifeRunsOut) {
            // The end of life is called directly, so no time passes and the missile stays where it
            // was fired.
            bullet->Die_LifeTime();
        } else {
            bullet->Die();
        }
        EXPECT_EQ(ActiveOf(c.followUp), c.followUps);
    }
}

TEST_F(BulletFlightTest, ABulletSpawnedByABulletKeepsItsOwnerSideAndAim) {
    Bullet* missile = Fire(BulletInfo::B_Nuke_Missile, {0, 2, 0}, {1, 0, 1}, E_Camp::Enemy, 1234);
    ASSERT_NE(missile, nullptr);
    // Moves the missile off its starting point, so that a hit box placed at the old position would
    // be noticed.
    RunFrames(2);
    const Engine::Vector3 at = missile->GetTransform().Position();
    Bullet* hitBox = missile->CreateBullet(BulletInfo::B_Nuke_HitBox);
    ASSERT_NE(hitBox, nullptr);
    // The owner handed on is the original shooter, not the missile.
    EXPECT_EQ(hitBox->HostUnitHash(), ShooterHash);
    EXPECT_EQ(hitBox->TargetCamp(), E_Camp::Enemy);
    EXPECT_EQ(hitBox->StatSnapshot().Attack, Engine::BigInt(1234));
    EXPECT_LT(glm::distance(hitBox->LookVector(), missile->LookVector()), 1e-6f);
    EXPECT_EQ(hitBox->GetTransform().Position(), at);
    EXPECT_EQ(ActiveOf("FX_Nuke"), 1) << "the hit box's own StartFx";
}

TEST_F(BulletFlightTest, TheShotKeepsTheShootersStatAsItWasWhenFired) {
    Dunvarra::Battle::UnitStat stat;
    stat.Attack = 100;
    Bullet* bullet = Dunvarra::Battle::ObjectPoolManager<Bullet>::Get(BulletInfo::B_Rifle);
    ASSERT_NE(bullet, nullptr);
    // Set up by hand instead of through Fire, because the test needs the stat object itself in
    // order to change it afterwards. The bullet must hold its own value: 100, not 100000.
    bullet->ResetBullet(ShooterHash, stat, E_Camp::Enemy, {0, 0, 0}, {0, 0, 1});
    stat.Attack *= 1000;  // the shooter levels up while the bullet flies
    EXPECT_EQ(bullet->StatSnapshot().Attack, Engine::BigInt(100));
}

// Novas that outlive the test, so that every one made is still counted.
class LightningBallTest : public CombatTest::CombatStage {
protected:
    // Lengthens the nova's life in the table's text. The search for the life starts at the nova's
    // key, so equal values in earlier rows stay as they are; if either text is not found, the
    // table is returned unchanged. With the shipped 0.15 s, novas could not last from one frame of
    // a third of a second to the next.
    std::string BulletTable() override {
        std::string text = CombatTest::ShippedTable("BulletInfo");
        const std::size_t row = text.find("\"key\": \"B_LightningNova\"");
        const std::size_t life = text.find("\"LifeTime\": 0.15", row);
        if (row == std::string::npos || life == std::string::npos) return text;
        return text.replace(life, std::string_view("\"LifeTime\": 0.15").size(), "\"LifeTime\": 100.0");
    }
};

TEST_F(LightningBallTest, DropsANovaEveryIntervalButAtMostOnePerFrame) {
    _clock.SetStep(1.0 / 3.0);  // each frame covers more than one interval
    Bullet* ball = Fire(BulletInfo::B_LightningBall, {0, 0, 0}, {0, 0, 1}, E_Camp::Enemy);
    ASSERT_NE(ball, nullptr);
    RunFrame();
    ASSERT_EQ(ActiveOf(BulletInfo::B_LightningNova), 1);
    // Index 0 is valid because the assertion above has just established one active nova.
    Bullet* nova =
        Dunvarra::Battle::ObjectPoolManager<Bullet>::FindPool(BulletInfo::B_LightningNova)->GetActives()[0];
    EXPECT_EQ(nova->GetTransform().Position(), ball->GetTransform().Position());
    EXPECT_EQ(nova->HostUnitHash(), ShooterHash);
    EXPECT_EQ(nova->TargetCamp(), E_Camp::Enemy);
    RunFrames(2);
    EXPECT_EQ(ActiveOf(BulletInfo::B_LightningNova), 3) << "one second of flight, one nova per frame";
}

// A stage with a single made-up effect that has a speed and a capacity of one, so that drift, age
// and reuse can each be read from round numbers.
class EffectLifeTest : public CombatTest::CombatStage {
protected:
    void EditTables() override {
        // The first row names the type of each column; the second is the effect itself.
        Kelvaro::Statics::DataBase::Parse<Kelvaro::Statics::EffectInfo>(
            R"([{"key":"text","LifeTime":"float","PoolCapacity":"int","PoolPath":"text","Speed":"float"},
                {"key":"FX_TestDrift","LifeTime":1.0,"PoolCapacity":1,"PoolPath":"Prefabs/Effects/FX_TestDrift","Speed":2.0}])");
    }
};

TEST_F(EffectLifeTest, DriftsAndAgesOnBattleTimeOnlyAndThenReturns) {
    // The direction {0, 3, 4} has length 5 and is normalised with its height kept. At speed 2,
    // half a second covers 1 unit: 0.6 up from 1 to 1.6, and 0.8 along z.
    Effect* effect = Dunvarra::Battle::EffectPool::CreateEffect("FX_TestDrift", {0, 1, 0}, {0, 3, 4});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->LookVector(), Engine::Vector3(0, 0.6f, 0.8f)) << "an effect may look up or down";

    RunFrames(2);  // 0.5 s
    EXPECT_NEAR(effect->GetTransform().Position().z, 0.8f, 1e-5f);
    EXPECT_NEAR(effect->GetTransform().Position().y, 1.6f, 1e-5f);

    TimeManager::StartStopMotion(2);
    // Seven frames are 1.75 s, still inside the stop of 2 s.
    RunFrames(7);
    EXPECT_TRUE(effect->IsAlive()) << "a stop motion freezes its age";
    EXPECT_NEAR(effect->GetTransform().Position().z, 0.8f, 1e-5f);

    // Two of these four frames add nothing and two add 0.25 s each, taking the age from 0.5 to
    // 1.0.
    RunFrames(4);  // the clock reads the stop's end only after this frame's effects moved
    EXPECT_FLOAT_EQ(effect->Age(), 1.0f);
    RunFrame();
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(ActiveOf("FX_TestDrift"), 0);
    // With a capacity of one, getting the same object back shows that it really returned to the
    // pool.
    EXPECT_EQ(Dunvarra::Battle::EffectPool::CreateEffect("FX_TestDrift", {0, 0, 0}, {0, 0, 1}), effect);
}

}  // namespace
