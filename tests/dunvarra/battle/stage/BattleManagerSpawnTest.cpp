/*
 * Checks the stats that enemies and summons are created with, and how the summons on the field
 * follow the equipment. Expected values are read from the same tables and remote config the game
 * uses, so the tests fix the rules between them and not the numbers. The last test lets battle
 * time pass, because a refresh brings in new summons with a delay.
 */
#include <gtest/gtest.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::Unit;
using Dunvarra::Common::LocalDataManager;
using Dunvarra::Common::UserData;

using BattleManagerSpawnTest = TestSupport::BattleFixture;

// An enemy takes the stage's stats, its own record's pace and ranges; a boss 20 times the
// health and attack of its stage.
TEST_F(BattleManagerSpawnTest, EnemiesTakeTheirStagesStats) {
    struct Case {
        int stage;
        const char* unit;
        bool boss;
    };
    const Case cases[] = {
        {3, "E_Melee", false}, {3, "E_Ranged", false}, {17, "E_Tanker", false}, {17, "E_Melee", true}};
    for (const Case& c : cases) {
        // Set before the unit is made, because CreateEnemy gets no stage and has to take the
        // current one.
        Manager::SetCurStage(c.stage);
        Unit* unit = BattleManager().CreateEnemy(c.unit, {0, 0, 12}, c.boss);
        ASSERT_NE(unit, nullptr) << c.unit;
        const auto stageStat = LocalDataManager::GetEnemyStatOfStage(c.stage);
        const auto* record = LocalDataManager::GetUnitInfo(c.unit);
        // The factor comes from the remote config for a boss and is 1 otherwise, so the same
        // checks serve both.
        const int multiplier = c.boss
                                   ? Kelvaro::Statics::RemoteConfig::GetInt(
                                         Kelvaro::Statics::RemoteConfig::Stage_BossHPMultiplyThenNormalEnemy)
                                   : 1;
        EXPECT_EQ(unit->Stat().MaxHp, stageStat.MaxHp * multiplier) << c.stage << c.unit;
        EXPECT_EQ(unit->Stat().Attack, stageStat.Attack * multiplier) << c.stage << c.unit;
        // The gold dropped is compared without the factor: a boss drops what any enemy of its
        // stage does.
        EXPECT_EQ(unit->Stat().DropGold, stageStat.DropGold);
        // A new unit starts at full health, with a boss's factor included.
        EXPECT_EQ(unit->Hp(), unit->Stat().MaxHp);
        EXPECT_EQ(unit->Stat().MoveSpeed, record->MoveSpeed);
        EXPECT_EQ(unit->Stat().AtkRange, record->AtkRange);
        EXPECT_EQ(unit->IsBoss(), c.boss);
    }
}

TEST_F(BattleManagerSpawnTest, ASummonTakesItsRecordsDps) {
    Unit* summon = BattleManager().CreateSummon("A_N_IceMage", {0, 0, 2}, {0, 0, 1});
    ASSERT_NE(summon, nullptr);
    // A card at level 1 fights with its record's DPS, health ten times that.
    const Engine::BigInt dps = Dunvarra::TorvinExtension::ToBigInt(
        Dunvarra::Common::LocalDataManager::GetSummonInfo("A_N_IceMage")->DPS);
    // With a DPS of zero the checks below would compare zero with zero and prove nothing.
    ASSERT_GT(dps, 0);
    EXPECT_EQ(summon->Stat().Attack, dps);
    EXPECT_EQ(summon->Stat().MaxHp, dps * 10);
    EXPECT_EQ(summon->Hp(), dps * 10);
    EXPECT_EQ(BattleManager().AllyCount(), 1);
}

// The refresh makes what is equipped and missing, keeps what stays equipped, and ends at once
// what is no longer equipped.
TEST_F(BattleManagerSpawnTest, RefreshingTheSummonsFollowsTheEquipment) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    UserData::EquipSummonAt(0, "A_N_IceMage");
    UserData::EquipSummonAt(1, "A_N_Nightmare");
    BattleManager().RefreshSummonsInBattle();
    RunSeconds(0.45);
    // At 0.45 s even the first wait of 0.5 s is not over. Both summons are due after about 0.75 s,
    // which the next wait of up to 1 s covers.
    EXPECT_EQ(BattleManager().AllyCount(), 0) << "0.5 s of battle time, then the spots' 0.25 s";
    ASSERT_TRUE(RunUntil([this] { return BattleManager().AllyCount() == 2; }, 1.0));

    Unit* kept = nullptr;
    // The unit's own record has the key A_IceMage, which differs from the id A_N_IceMage it was
    // equipped under, so the search goes by the former.
    for (Unit* ally : BattleManager().Allies())
        if (ally->Info() != nullptr && ally->Info()->key == "A_IceMage") kept = ally;
    ASSERT_NE(kept, nullptr);
    UserData::UnEquipSummon("A_N_Nightmare");
    BattleManager().RefreshSummonsInBattle();
    // Longer than the 0.75 s a new summon takes, so a second ice mage made by mistake would be
    // counted by now.
    RunSeconds(1.0);
    ASSERT_EQ(BattleManager().AllyCount(), 1);
    // Compares the object itself, since an equal count would not show whether the unit had been
    // replaced.
    EXPECT_EQ(BattleManager().Allies().front(), kept) << "not made again";
}

}  // namespace
