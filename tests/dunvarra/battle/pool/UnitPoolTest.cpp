/*
 * Checks which unit records get a pool and what spawning by name does with and without one. The
 * fixture builds the pools from an edited copy of the tables, so the setup errors are already
 * logged when the test body starts. Spawning and releasing are then followed through the active
 * count.
 */
#include <string>

#include <gtest/gtest.h>

#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"
#include "support/ShippedTablesCopy.h"

namespace {
using Dunvarra::Battle::ObjectPoolManager;
using Dunvarra::Battle::Unit;
using Dunvarra::Battle::UnitPool;

// "E_Ranged" names a template that does not exist.
class UnitPoolTest : public TestSupport::BattleFixture {
protected:
    // Redirects one record's pool path before the pools are built from the tables.
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        tables.SetField("UnitInfo", R"("key": "E_Ranged")", "PoolPath", R"("Prefabs/Units/Nowhere")");
    }
};

TEST_F(UnitPoolTest, OnlyRecordsWithAPoolAndATemplateCanBeSpawnedByName) {
    EXPECT_EQ(_log.CountErrors("Pooling 할 대상에 Unit 컴포넌트가 없습니다!! : Prefabs/Units/Nowhere"), 1);
    EXPECT_FALSE(ObjectPoolManager<Unit>::CheckPoolExists("E_Ranged"));
    EXPECT_FALSE(ObjectPoolManager<Unit>::CheckPoolExists("Player")) << "PoolCapacity 0: no pool";

    // The reasons for having no pool differ, yet every name must give null and the same single
    // error.
    for (const char* name : {"E_Ranged", "Player", "E_Nowhere"}) {
        SCOPED_TRACE(name);
        // A new capture per name keeps the expected count at 1 instead of adding up over the loop.
        TestSupport::LogCapture log;
        EXPECT_EQ(UnitPool::CreateUnit(name, {0, 0, 5}, {0, 0, -1}), nullptr);
        EXPECT_EQ(
            log.CountErrors(std::string("CreateUnit: ObjectPool 에 key가 존재하지 않습니다! : ") + name), 1);
    }

    // Compared as a difference, since the battle may already have units active.
    const int before = UnitPool::Counts().active;
    Unit* unit = UnitPool::CreateUnit("E_Melee", {1, 0, 5}, {0, 0, -1});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetObjectPoolId(), "E_Melee");
    EXPECT_NEAR(unit->GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_EQ(UnitPool::Counts().active, before + 1);
    unit->Release();
    EXPECT_EQ(UnitPool::Counts().active, before);
    EXPECT_FALSE(unit->GetGameObject().ActiveSelf());
}

}  // namespace
