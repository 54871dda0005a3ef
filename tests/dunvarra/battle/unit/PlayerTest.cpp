/*
 * Checks the player inside the running battle scene: death and restart, level-ups, the skin worn
 * at level 99, and a start without its table row. What the scene reads at its start, saves and
 * tables, is changed in the fixture hooks PrepareSaves and EditTables, since a test body would
 * come too late for it.
 */
#include <gtest/gtest.h>

#include "dunvarra/battle/state/E_UnitState.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/UnitBattleTest.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"

namespace {

using Dunvarra::Battle::E_UnitState;
using Dunvarra::Common::UserData;

class PlayerTest : public TestSupport::UnitBattleTest {};

TEST_F(PlayerTest, DeathInBattleIsADefeat) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 6.0));
    auto& player = ThePlayer();
    // Damage equal to the current health kills in one hit, and no attacker is needed. No frame
    // runs before the checks, so state and phase must change within this call.
    player.Damaged(player.Hp(), false, nullptr);
    EXPECT_EQ(player.CurrentStateKey(), E_UnitState::Die);
    EXPECT_EQ(BattleManager().Phase(), Phase::BATTLE_DEFEAT);
    // The restart behind the fade brings it back whole.
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE_STARTING, 8.0));
    EXPECT_TRUE(player.IsAlive());
    EXPECT_EQ(player.Hp(), player.Stat().MaxHp);
}

TEST_F(PlayerTest, LevelUpReappliesTheStatAndRefillsHealth) {
    auto& player = ThePlayer();
    const Engine::BigInt maxBefore = player.Stat().MaxHp;
    // One lost point tells a real refill from merely adding the growth. If the maximum went from
    // 100 to 120, adding 20 to 99 would stop at 119.
    player.Damaged(Engine::BigInt(1), false, nullptr);
    UserData::LevelUp(5);
    EXPECT_GT(player.Stat().MaxHp, maxBefore);
    EXPECT_EQ(player.Hp(), player.Stat().MaxHp);
}

class VeteranPlayerTest : public TestSupport::UnitBattleTest {
protected:
    void PrepareSaves() override {
        UserData::Init();
        // LevelUp takes the number of levels to add, not the level to reach: from level 1 this
        // adds 98. Init must come first so that there is a level to read.
        UserData::LevelUp(99 - UserData::Currency().Level());
        // Written out so that the scene finds the raised level when it loads its saves.
        UserData::SaveAll();
    }
};

TEST_F(VeteranPlayerTest, LevelNinetyNineWearsTheSecondSkin) {
    ASSERT_GE(UserData::Currency().Level(), 99);
    auto& player = ThePlayer();
    ASSERT_NE(player.Skin(), nullptr);
    EXPECT_TRUE(player.Skin()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(player.Skin()->GetTransform().IsChildOf(player.GetTransform()));
    EXPECT_NEAR(player.Skin()->GetTransform().LocalScale().x, 1.2f, 1e-6f);
}

}  // namespace

namespace {

class PlayerWithoutRecordTest : public TestSupport::UnitBattleTest {
protected:
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        // The closing quote belongs to the pattern, so a longer key that merely begins with Player
        // does not match.
        tables.RemoveRow("UnitInfo", "\"key\": \"Player\"");
    }
};

// A table without the player's row is logged; the scene still runs its stage loop.
TEST_F(PlayerWithoutRecordTest, TheBattleGoesOnWithoutThePlayersRecord) {
    bool logged = false;
    for (const auto& error : _log.Errors())
        logged = logged || error.find("Player") != std::string::npos;
    EXPECT_TRUE(logged);
    RunSeconds(5.0);
    // The player object still exists and can be asked; it just never finished its set-up.
    EXPECT_FALSE(ThePlayer().Initialized());
}

}  // namespace
