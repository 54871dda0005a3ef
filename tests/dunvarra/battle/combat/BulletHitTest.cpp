/*
 * Shoots pooled bullets at two enemies standing in a row and checks how much health each loses,
 * which way they are pushed, whether they are stunned and which attack value counts. The fixture
 * places both enemies with a million health, and a test then fires through Fire, or through the
 * battle manager for the player's own shot, runs some frames and compares what Lost reports.
 * Damage lands while the frames run, so firing, running and checking must come in that order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "support/BattleFixture.h"

namespace {
using Dunvarra::Battle::Bullet;
using Dunvarra::Battle::E_Camp;
using Dunvarra::Battle::ObjectPoolManager;
using Dunvarra::Battle::Unit;
using Engine::BigInt;
using Engine::Vector3;
using Kelvaro::Statics::BulletInfo;

// Two enemies in a row ahead of a shot along +z, far from the player, with health to spare.
class BulletHitTest : public TestSupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        first = Tough(BattleManager().CreateEnemy("E_Tanker", {0, 0, 4}, false));
        second = Tough(BattleManager().CreateEnemy("E_Tanker", {0, 0, 6}, false));
    }

    // The log is checked before the base tears down, so an error logged by the teardown itself
    // does not count here.
    void TearDown() override {
        if (_log.CountErrors() > 0) ADD_FAILURE() << "error logged: " << _log.Errors().front();
        BattleFixture::TearDown();
    }

    // A failed spawn comes back as null after failing the expectation; the tests check both
    // pointers first and stop there instead of dereferencing one.
    static Unit* Tough(Unit* unit) {
        EXPECT_NE(unit, nullptr);
        if (unit == nullptr) return nullptr;
        unit->Stat().MaxHp = Full;
        unit->SetHp(Full);
        return unit;
    }

    // Fires `bulletId` with an attack of 100 from an owner of hash 3 at `targetCamp`.
    Bullet* Fire(std::string_view bulletId, E_Camp targetCamp, const Vector3& from, const Vector3& look) {
        Bullet* bullet = ObjectPoolManager<Bullet>::Get(bulletId);
        EXPECT_NE(bullet, nullptr);
        if (bullet == nullptr) return nullptr;
        Dunvarra::Battle::UnitStat stat;
        stat.Attack = 100;
        EXPECT_TRUE(bullet->ResetBullet(3, stat, targetCamp, from, look));
        return bullet;
    }

    // Counts from Full and not from the health before the shot, so a test that fires several times
    // has to refill the unit in between.
    static BigInt Lost(const Unit& unit) { return Full - unit.Hp(); }

    static inline const BigInt Full = BigInt(1000000);
    Unit* first = nullptr;
    Unit* second = nullptr;
};

TEST_F(BulletHitTest, EachUnitOfTheTargetSideIsHitAtMostOnce) {
    ASSERT_TRUE(first && second);
    struct Case {
        const char* bulletId;
        E_Camp targetCamp;
        int firstLoses;
        int secondLoses;
        bool flies;  // still in flight after passing both
    };
    // With an attack of 100, one red hit costs 80; a second hit on the same unit would show as a
    // larger loss.
    const Case cases[] = {
        {"B_Pistol_Red", E_Camp::Enemy, 80, 80, true},  // penetrates: once each however long it overlaps
        {"B_Pistol", E_Camp::Enemy, 100, 0, false},     // stops in the first
        {"B_Pistol", E_Camp::Ally, 0, 0, true},         // never its own side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bulletId) +
                     (c.targetCamp == E_Camp::Enemy ? " at enemies" : " at allies"));
        // An earlier case may have hurt or moved the enemies, so each case restores health and
        // places.
        first->SetHp(Full);
        second->SetHp(Full);
        first->MoveToDest({0, 0, 4});
        second->MoveToDest({0, 0, 6});
        // From z 2 past the enemy at z 6 within 15 frames takes a flight of more than 16 units a
        // second.
        Bullet* bullet = Fire(c.bulletId, c.targetCamp, {0, 0.6f, 2}, {0, 0, 1});
        ASSERT_NE(bullet, nullptr);
        RunFrames(15);  // 0.25 s: both enemies lie behind it
        EXPECT_EQ(Lost(*first), BigInt(c.firstLoses));
        EXPECT_EQ(Lost(*second), BigInt(c.secondLoses));
        EXPECT_EQ(bullet->IsAlive(), c.flies);
        // A bullet still in flight would otherwise carry on into the next case.
        bullet->Die();
    }
}

TEST_F(BulletHitTest, AStillHitBoxPushesUnitsAwayFromItsCentre) {
    ASSERT_TRUE(first && second);
    // Circular knock-back, and a hit box that pushes along no velocity because it has none.
    for (const char* hitBox : {"B_LevelUp_HitBox", "B_Blade_HitBox"}) {
        SCOPED_TRACE(hitBox);
        // The enemies stand 0.6 to either side of the centre and must end beyond 0.8, so each has
        // to move more than 0.2 outwards; a push along the look direction, +z, would leave x as it
        // was.
        first->MoveToDest({-0.6f, 0, 5});
        second->MoveToDest({0.6f, 0, 5});
        Bullet* bullet = Fire(hitBox, E_Camp::Enemy, {0, 0.6f, 5}, {0, 0, 1});
        ASSERT_NE(bullet, nullptr);
        RunFrames(40);
        EXPECT_LT(first->GetTransform().Position().x, -0.8f);
        EXPECT_GT(second->GetTransform().Position().x, 0.8f);
    }
}

TEST_F(BulletHitTest, AStunningHitStunsTheUnitItHits) {
    ASSERT_TRUE(first && second);
    // The strike starts on the first enemy itself; the second, placed two units further on, shows
    // that the stun stays with the unit that was hit.
    Bullet* lightning =
        Fire(BulletInfo::B_Lightning, E_Camp::Enemy, first->GetTransform().Position(), {0, 0, 1});
    ASSERT_NE(lightning, nullptr);
    RunFrames(2);
    EXPECT_EQ(Lost(*first), BigInt(120));
    EXPECT_TRUE(first->IsStun());
    EXPECT_FALSE(second->IsStun());
}

TEST_F(BulletHitTest, APlayersShotHitsWithTheStatItWasFiredWith) {
    ASSERT_TRUE(first && second);
    Dunvarra::Battle::Player& player = ThePlayer();
    player.Stat().Attack = 100;
    Bullet* bullet = BattleManager().CreateBullet(BulletInfo::B_Pistol, &player, {0, 0, 1}, {0, 0.6f, 2});
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->HostUnitHash(), player.Hash());
    EXPECT_EQ(bullet->TargetCamp(), E_Camp::Enemy);
    // If the hit read the player's live attack, the loss would be around 100000 instead of 100.
    player.Stat().Attack = 100000;  // a level-up while the shot flies
    RunFrames(15);
    EXPECT_FALSE(bullet->IsAlive());
    // The player's shot may turn out critical, so either result passes as long as it matches the
    // bullet's own flag: 100 plain, 150 critical.
    const BigInt expected = bullet->IsCrit() ? BigInt(150) : BigInt(100);
    EXPECT_EQ(Lost(*first), expected);
}

}  // namespace
