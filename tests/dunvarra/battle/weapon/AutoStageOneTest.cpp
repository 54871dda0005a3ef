#include <string>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/UserData.h"
#include "support/BattleFixture.h"

namespace {

// A fresh player in auto mode with one weapon of each type clears the first stage on its own:
// the weapon's attacks and skills are enough to fight through it.
class AutoStageOneTest : public TestSupport::BattleFixture,
                         public testing::WithParamInterface<const char*> {};

TEST_P(AutoStageOneTest, ClearsTheFirstStage) {
    const std::string key = GetParam();
    Dunvarra::Common::UserData::AddWeaponCard(key, 1);
    Dunvarra::Common::UserData::EquipWeaponAt(0, key);
    BattleManager().RefreshEquippedWeapon();
    ASSERT_NE(ThePlayer().CurWeapon(), nullptr);
    ASSERT_EQ(ThePlayer().CurWeapon()->WeaponId(), key);
    BattleManager().SetIsAuto(true);
    ASSERT_EQ(Dunvarra::Battle::BattleManager::CurStage(), 1);
    EXPECT_TRUE(RunUntil([] { return Dunvarra::Battle::BattleManager::CurStage() >= 2; }, 120.0));
}

INSTANTIATE_TEST_SUITE_P(EachType, AutoStageOneTest,
                         testing::Values("W_N_RV", "W_N_SG", "W_N_AR", "W_N_SM", "W_N_MG", "W_N_RF",
                                         "W_N_DB"));

}  // namespace
