/*
 * Checks the balance sheet text against a handful of small tables whose numbers can be worked out
 * by hand. The tables go into the static DataBase first; BalanceSheet::Write then reads them and
 * prints the stage rows, a blank line and the graph rows. The second test covers ranges that are
 * refused, for which nothing is written.
 */
#include "dunvarra/tools/BalanceSheet.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/StageBosses.h"
#include "kelvaro/statics/StageInfo.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/LogCapture.h"

namespace {

using Dunvarra::Tools::BalanceSheet;
using Kelvaro::Statics::DataBase;
namespace Statics = Kelvaro::Statics;

// A boss every second stage, anchors at stages 1 and 3 (stage 2 halfway between), nothing past 3.
void ParseSmallTables() {
    // Each table opens with a blank row, keyed "" or 0, before its real rows.
    DataBase::Parse<Statics::RemoteConfig>(R"([{"key": ""},
        {"key": "Battle_BossStageCycle", "value": "2"}, {"key": "KillCountHuddlePerStage", "value": "60"},
        {"key": "Stage_BossHPMultiplyThenNormalEnemy", "value": "10"},
        {"key": "System_SamplingPowMaxLevel", "value": "4"}])");
    // The "1.5A" is read as 1500, so the attack of stage 2 is halfway between 10 and 1500, which
    // is 755.
    DataBase::Parse<Statics::StageInfo>(R"([{"id": 0},
        {"id": 1, "Stage": 1, "EnemyHp": "100", "EnemyAtk": "10", "TotalDropGold": "1000", "TotalDropEXP": "50"},
        {"id": 3, "Stage": 3, "EnemyHp": "300", "EnemyAtk": "1.5A", "TotalDropGold": "3000", "TotalDropEXP": "90"}])");
    DataBase::Parse<Statics::UnitInfo>(R"([{"key": ""}, {"key": "E_Melee_Boss"}, {"key": "E_Ranged_Boss"}])");
    DataBase::Parse<Statics::StageBosses>(
        R"([{"id": 0}, {"id": 1, "UnitId": "E_Melee_Boss"}, {"id": 2, "UnitId": "E_Ranged_Boss"}])");
    DataBase::Parse<Statics::PowSample>(R"([{"id": 0}, {"id": 1, "Value": "100"}, {"id": 2, "Value": "200"},
        {"id": 3, "Value": "400"}, {"id": 4, "Value": "800"}])");
    // PG_UPG_ATK spreads samples 1 to 3 over 4 levels, half a sample per level: level 2 falls on
    // 1.5, between 100 and 200, and gives 150. PG_LEVELUP_ACCEXP has the same step and adds -100,
    // so its levels 1 and 2 give 0 and 50.
    DataBase::Parse<Statics::PowGraphInfo>(R"([{"key": ""},
        {"key": "PG_UPG_ATK", "Sampling_StartLv": 1, "Sampling_EndLv": 3, "Sampling_NewTotalLv": 4, "TotalMult": 1},
        {"key": "PG_LEVELUP_ACCEXP", "Add": -100, "Sampling_StartLv": 1, "Sampling_EndLv": 2,
         "Sampling_NewTotalLv": 2, "TotalMult": 1}])");
}

TEST(BalanceSheetTest, StagesThenGraphsByTheGameRules) {
    ParseSmallTables();
    std::ostringstream out;
    BalanceSheet::Write(out, {.firstStage = 1, .lastStage = 4, .levels = 3});
    // Stage 1 splits 1000 gold over 2 kills into 500. Stage 3 has 60 kills and the share 0.0166:
    // 3000 times that is 49.8, cut to 49, where an exact sixtieth would give 50. The boss of stage
    // 2 pays the whole 2000 and has 10 times the enemy's 200 health.
    EXPECT_EQ(
        out.str(),
        "stage,boss_stage,kill_target,enemy_hp,enemy_attack,gold_per_enemy,exp_per_enemy,boss_unit,boss_hp,"
        "boss_attack\n"
        "1,0,2,100,10,500,25,,,\n"                             // two scripted kills share the totals
        "2,1,1,200,755,2000,70,E_Ranged_Boss,2000,7550\n"      // halfway; the boss takes it all, times 10
        "3,0,60,300,1500,49,1,,,\n"                            // 1/60 cut to 0.0166
        "4,1,1,519,18371,5196,120,E_Melee_Boss,5190,183710\n"  // past the last anchor: still growing // past
                                                               // the last anchor: the stat defaults
        "\n"
        "graph,level,value\n"
        "PG_UPG_ATK,1,100\n"
        "PG_UPG_ATK,2,150\n"  // between samples 1 and 2
        "PG_UPG_ATK,3,200\n"
        "PG_LEVELUP_ACCEXP,1,0\n"
        "PG_LEVELUP_ACCEXP,2,50\n"
        "PG_LEVELUP_ACCEXP,3,9999999\n");  // above the curve's last level
}

TEST(BalanceSheetTest, RefusesRangesItCannotWrite) {
    struct Case {
        BalanceSheet::Range range;
        const char* refusal;
    };
    // Every range breaks a single rule, so the expected text shows which check answered.
    const Case cases[] = {
        {{.firstStage = 0, .lastStage = 5, .levels = 1}, "the first stage must be 1 or more"},
        {{.firstStage = 6, .lastStage = 5, .levels = 1}, "the last stage must not lie below the first"},
        {{.firstStage = 1, .lastStage = 5, .levels = 0}, "the graphs need 1 level or more"},
    };
    ParseSmallTables();
    for (const Case& c : cases) {
        EXPECT_EQ(BalanceSheet::Refusal(c.range), c.refusal);
        std::ostringstream out;
        // Write checks the range itself. A refused range leaves the stream empty, without even the
        // header line.
        BalanceSheet::Write(out, c.range);
        EXPECT_EQ(out.str(), "");
    }
    // A range of one stage is allowed, also when it lies beyond the last anchor.
    EXPECT_EQ(BalanceSheet::Refusal({.firstStage = 7, .lastStage = 7, .levels = 1}), std::nullopt);
}

}  // namespace
