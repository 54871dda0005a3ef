#include <gtest/gtest.h>

#include "dunvarra/battle/drops/BattleDropItem.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"

namespace {

using Dunvarra::Battle::DropItem_Gold;
using Dunvarra::Battle::Unit;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Engine::Vector3;

/// Three enemy kinds that pay their gold in the three ways a death can: straight into the
/// wallet, in pieces, or (with bones but no gold pieces to carry it) straight in after all.
class UnitDeathRewardTest : public TestSupport::UnitBattleTest {
protected:
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        tables.SetField("UnitInfo", "\"key\": \"E_Melee\"", "DeadBone", "0");
        tables.SetField("UnitInfo", "\"key\": \"E_Tanker\"", "DeadBone", "3");
        tables.SetField("UnitInfo", "\"key\": \"E_Tanker\"", "DeadGold", "2");
        tables.SetField("UnitInfo", "\"key\": \"E_Ranged\"", "DeadBone", "2");
        tables.SetField("UnitInfo", "\"key\": \"E_Ranged\"", "DeadGold", "0");
    }
};

TEST_F(UnitDeathRewardTest, DeathPaysGoldAndExperienceExactly) {
    struct Case {
        const char* key;
        int dropGold;
        int walletGain;   // paid at once
        int pieces;       // gold drops made
        int pieceAmount;  // each
    };
    const Case cases[] = {
        {"E_Melee", 7, 7, 0, 0},   // no bones: all of it at once
        {"E_Tanker", 7, 0, 2, 3},  // 7 / 2 cut to 3 per piece: the rounding keeps 6 of the 7
        {"E_Tanker", 1, 0, 2, 1},  // a piece is worth at least 1
        {"E_Ranged", 5, 5, 0, 0},  // bones without gold pieces: paid at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.dropGold));
        Unit& unit = QuietEnemy(c.key, Vector3(30.0f, 0.0f, 40.0f));
        unit.Stat().DropGold = c.dropGold;
        unit.Stat().DropExp = BigInt::Pow10(20) + 3;
        const BigInt goldBefore = UserData::Currency().Gold();
        const BigInt expBefore = UserData::Currency().Exp_Acc();
        const auto itemsBefore = BattleManager().DropItmes();

        unit.Damaged(unit.Hp(), false, nullptr);

        EXPECT_FALSE(unit.IsAlive());
        EXPECT_EQ(UserData::Currency().Gold() - goldBefore, c.walletGain);
        EXPECT_EQ(UserData::Currency().Exp_Acc() - expBefore, BigInt::Pow10(20) + 3);
        int pieces = 0;
        for (auto* item : BattleManager().DropItmes()) {
            bool isNew = true;
            for (auto* old : itemsBefore)
                isNew = isNew && old != item;
            auto* gold = dynamic_cast<DropItem_Gold*>(item);
            if (!isNew || gold == nullptr) continue;
            ++pieces;
            EXPECT_EQ(gold->RewardAmount, c.pieceAmount);
        }
        EXPECT_EQ(pieces, c.pieces);
    }
}

}  // namespace
