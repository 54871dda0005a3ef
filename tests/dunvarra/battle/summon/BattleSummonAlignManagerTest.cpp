#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Common::UserData;
using Engine::Vector3;

class BattleSummonAlignManagerTest : public TestSupport::BattleFixture {};

// Slots alternate sides of the row (even indices on the player's left). An odd count puts index
// 0 on the pivot; an even one puts 0 and 1 half an interval out. The outer pair stands 0.5
// further up the lane.
TEST_F(BattleSummonAlignManagerTest, RowsOfThreeAndFourMeleeSummons) {
    struct Slot {
        float dx;
        float dz;
    };
    struct Case {
        std::vector<const char*> summons;  // melee cards, equipped in this order
        std::vector<Slot> slots;
    };
    const Case cases[] = {
        {{"A_N_Nightmare", "A_N_Death", "A_S_Nightmare"}, {{0.0f, 0.0f}, {2.0f, 0.0f}, {-2.0f, 0.0f}}},
        {{"A_N_Nightmare", "A_N_Death", "A_S_Nightmare", "A_S_Death"},
         {{-1.0f, 0.0f}, {1.0f, 0.0f}, {-3.0f, 0.5f}, {3.0f, 0.5f}}},
    };
    Dunvarra::Battle::BattleSummonAlignManager& align = *ThePlayer().SummonAlignManager();
    const Engine::Transform* pivot = ThePlayer().GetTransform().Find("MeleePivot");
    ASSERT_NE(pivot, nullptr);
    ASSERT_NEAR(ThePlayer().LookVector().z, 1.0f, 1e-5f) << "the player faces up the lane";
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.summons.size(); ++i) {
            UserData::AddSummonCard(c.summons[i], 1);
            UserData::EquipSummonAt(static_cast<int>(i), c.summons[i]);
        }
        align.UpdateAlignPos();
        ASSERT_EQ(align.MeleeCount(), static_cast<int>(c.summons.size()));
        EXPECT_EQ(align.RangeCount(), 0);
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const Vector3 offset = align.GetSummonAlignPos(false, static_cast<int>(i)) - pivot->Position();
            EXPECT_NEAR(offset.x, c.slots[i].dx, 1e-4f) << c.summons.size() << " summons, index " << i;
            EXPECT_NEAR(offset.z, c.slots[i].dz, 1e-4f) << c.summons.size() << " summons, index " << i;
        }
    }
}

}  // namespace
