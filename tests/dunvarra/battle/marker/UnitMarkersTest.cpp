/*
 * Checks the two markers a unit carries, the shadow blob on the ground and the attack range ring,
 * against the unit they belong to. Two tests spawn a real enemy, move or reset it and compare the
 * markers with its position and its record. The last one uses marker components on a bare object
 * and checks the errors they log.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "dunvarra/battle/marker/BattleUnitAtkRangeManager.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/BattleFixture.h"
#include "support/LogCapture.h"

namespace {
using Dunvarra::Battle::BattleUnitAtkRangeManager;
using Dunvarra::Battle::BattleUnitShadowManager;
using Dunvarra::Battle::Unit;
using Engine::Vector3;

class UnitMarkersTest : public TestSupport::BattleFixture {
protected:
    // An ASSERT cannot be used in a function that returns a value, so this one records the failure
    // and the callers assert the pointer again before they use it.
    Unit* Spawn(const Vector3& at) {
        Unit* unit = BattleManager().CreateEnemy("E_Melee", at, false);
        EXPECT_NE(unit, nullptr);
        return unit;
    }
};

TEST_F(UnitMarkersTest, TheShadowStaysOnTheGroundBelowAFlyingUnit) {
    Unit* unit = Spawn({2, 0, 8});
    ASSERT_NE(unit, nullptr);
    BattleUnitShadowManager* shadow = unit->ShadowManager();
    ASSERT_TRUE(shadow != nullptr && shadow->Shadow() != nullptr);
    EXPECT_FLOAT_EQ(shadow->ShadowSize(), 1.0f);

    unit->Airborne(1.0f, 3.0f, {2, 0, 12}, true);
    float highest = 0.0f;
    // Checked in every frame and not just at the end, because the blob must follow x and z during
    // the flight while its height stays fixed.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrame();
        const Vector3 body = unit->GetTransform().Position();
        const Vector3 blob = shadow->Shadow()->GetTransform().Position();
        highest = std::max(highest, body.y);
        EXPECT_NEAR(blob.y, BattleUnitShadowManager::GroundHeight, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(blob.x, body.x, 1e-4f);
        EXPECT_NEAR(blob.z, body.z, 1e-4f);
    }
    // A unit that never left the ground would pass the loop above without proving anything about
    // the blob's height.
    EXPECT_GT(highest, 1.0f) << "the unit really flew";
}

TEST_F(UnitMarkersTest, TheRangeRingIsHiddenAndSizedAfterEveryReset) {
    Unit* unit = Spawn({-2, 0, 8});
    ASSERT_NE(unit, nullptr);
    BattleUnitAtkRangeManager* ring = unit->AtkRangeManager();
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->Visible_FX());
    EXPECT_FLOAT_EQ(ring->Size_FX(), unit->Info()->AtkRange);

    // Visibility and size are both changed first, so that the checks below can tell whether
    // ResetUnit put them back.
    ring->SetVisible_FX(true);
    ring->SetSize_FX(9.0f);
    unit->ResetUnit({-2, 0, 8}, {0, 0, -1});
    EXPECT_FALSE(ring->Visible_FX());
    EXPECT_FLOAT_EQ(ring->Size_FX(), unit->Info()->AtkRange);
}

TEST_F(UnitMarkersTest, MarkersWithoutTheirObjectsSaySoAndDoNoHarm) {
    Engine::GameObject& object = Engine::GameObject::Create("Unbound");
    auto& shadow = object.AddComponent<BattleUnitShadowManager>();
    auto& ring = object.AddComponent<BattleUnitAtkRangeManager>();
    // Capturing starts after the components are added, so the counts below belong to the calls
    // that follow.
    TestSupport::LogCapture log;
    EXPECT_FLOAT_EQ(shadow.ShadowSize(), -1.0f);
    shadow.UpdateShadowY();
    ring.Init(nullptr);
    ring.Init(&ThePlayer());
    ring.SetAlpha_FX(0.5f);
    // One error from ShadowSize, which also answers -1, and one from UpdateShadowY. The ring logs
    // the null host once, and its unconnected effect once over the two calls after that.
    EXPECT_EQ(log.CountErrors("그림자 오브젝트 연결이 안되있습니다"), 2);
    EXPECT_EQ(log.CountErrors("hostUnit 이 null 입니다"), 1);
    EXPECT_EQ(log.CountErrors("사거리 이펙트 오브젝트 연결이 안되있습니다"), 1);
}

}  // namespace
