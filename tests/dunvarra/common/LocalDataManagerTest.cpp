/*
 * Checks the rules that LocalDataManager derives from the static tables: boss stages, kill
 * targets, enemy stats, growth curves, experience levels, card draws and lookups. Each test parses
 * small JSON tables into the shared DataBase and then calls the static functions, so a table has
 * to be in place before the call that reads it. Some calls are made on purpose while a table or
 * row is absent, to pin the fallback value. Where a call is meant to fail, a LogCapture holds the
 * logged errors, and they are compared along with the result.
 */
#include "dunvarra/common/LocalDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Random.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/LevelUpInfo_Summon.h"
#include "kelvaro/statics/PowGraphInfo.h"
#include "kelvaro/statics/PowSample.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/StageBosses.h"
#include "support/LogCapture.h"

namespace {

using Dunvarra::Common::LocalDataManager;
using Engine::BigInt;
using Kelvaro::Statics::DataBase;
using TestSupport::LogCapture;
namespace Statics = Kelvaro::Statics;

// Builds a RemoteConfig table as JSON text. The opening row with the empty key lets every real
// entry start with a comma, so one setting "A" of "5" gives [{"key": ""}, {"key": "A", "value":
// "5"}]. Keys and values are pasted in unescaped, so a quote or backslash in one would break the
// JSON.
void Settings(const std::map<std::string, std::string>& values) {
    std::string table = R"([{"key": ""})";
    for (const auto& [key, value] : values)
        table += fmt::format(R"(, {{"key": "{}", "value": "{}"}})", key, value);
    DataBase::Parse<Statics::RemoteConfig>(table + "]");
}

// A stage is a boss stage when the cycle divides it, and its target is then 1. Other stages ask
// for 2 + 50 * (stage - 1) kills, cut to the bound: stage 19 gives 902, while stage 21 gives 1002
// and is held at 1000.
TEST(LocalDataManagerTest, BossStagesAndKillTargetsFollowTheCycleAndTheBound) {
    struct Case {
        const char* cycle;
        const char* killBound;
        int stage;
        bool boss;
        int target;
    };
    // Cycle 0 means no boss stages at all, but a negative cycle counts as 1, which makes every
    // stage a boss stage. The huge cycle is held at 1000, hence a boss at 1000 and none at 1001.
    // With "2.5", stage 5 must not pass as a multiple.
    const Case cases[] = {
        {"5", "40", 1, false, 2},
        {"5", "40", 2, false, 40},
        {"5", "40", 3, false, 40},
        {"5", "40", 5, true, 1},
        {"5", "40", 10, true, 1},
        {"5", "1000", 2, false, 52},
        {"5", "1000", 3, false, 102},
        {"5", "1000", 19, false, 902},
        {"5", "1000", 21, false, 1000},
        {"0", "40", 5, false, 40},
        {"0", "40", 1, false, 2},
        {"1", "40", 1, true, 1},
        {"1", "40", 7, true, 1},
        {"-1", "40", 3, true, 1},
        {"2.5", "40", 5, false, 40},
        // Out of range: the nearest sound value.
        {"3", "x", 2, false, 1},
        {"3", "0", 2, false, 1},
        {"3", "-7", 2, false, 1},
        {"-9", "40", 5, true, 1},
        {"2147483647", "40", 1000, true, 1},
        {"2147483647", "40", 1001, false, 40},
    };
    for (const Case& c : cases) {
        // Drops the previous case's settings, so no case can pass on a value left over from the
        // one before.
        DataBase::Reset();
        Settings({{"Battle_BossStageCycle", c.cycle}, {"KillCountHuddlePerStage", c.killBound}});
        SCOPED_TRACE(fmt::format("cycle {} bound {} stage {}", c.cycle, c.killBound, c.stage));
        EXPECT_EQ(LocalDataManager::IsBossStage(c.stage), c.boss);
        EXPECT_EQ(LocalDataManager::GetStageHuddle(c.stage), c.target);
    }
}

// Three anchor stages whose spans cover the awkward shapes: hp grows past what 64 bits hold,
// attack rises and then falls, gold ends in an empty text that counts as 0, and exp passes through
// 0. The text "1.5A" reads as 1500.
class StageRulesTest : public testing::Test {
protected:
    void SetUp() override {
        Settings({{"Battle_BossStageCycle", "5"}, {"KillCountHuddlePerStage", "100"}});
        // Stage 12's kill target is 100; stage 11's is 100; stage 10 is a boss stage (target 1).
        DataBase::Parse<Statics::StageInfo>(R"([{"id": 0},
            {"id": 1, "Stage": 10, "EnemyHp": "1000", "EnemyAtk": "100", "TotalDropGold": "5000", "TotalDropEXP": "50"},
            {"id": 2, "Stage": 20, "EnemyHp": "2000", "EnemyAtk": "1.5A", "TotalDropGold": "7000", "TotalDropEXP": "0"},
            {"id": 3, "Stage": 30, "EnemyHp": "99999999999999999999", "EnemyAtk": "1", "TotalDropGold": "",
             "TotalDropEXP": "99"}])");
    }
};

// Totals are blended linearly between the two anchors around the stage. Gold and exp are then
// divided by the stage's kill target and raised to at least 1, while hp and attack are not shared
// out.
TEST_F(StageRulesTest, EnemyStatsComeFromTheAnchorsSharedOverTheKillTarget) {
    struct Case {
        int stage;
        const char* hp;
        const char* attack;
        const char* gold;
        const char* exp;
    };
    // Stage 29 guards the rounding: attack is 1500 - 1499 * 0.9 = 150.9 and must come out as 151,
    // so cutting the finished sum down to a whole number would fail. Its gold is 7000 * 0.1 = 700,
    // shared over 100 kills to give 7.
    const Case cases[] = {
        {10, "1000", "100", "5000", "50"},  // a boss stage: the whole total to its one kill
        {12, "1200", "380", "54", "1"},  // 20 % of the way; 5400 / 100 gold; 40 / 100 exp comes to 0, then 1
        {15, "1500", "800", "6000", "25"},  // boss stage 15: one kill takes the halfway totals
        {16, "1600", "940", "62", "1"},
        {20, "2000", "1500", "7000", "1"},              // the exact anchor: 0 exp becomes 1
        {29, "90000000000000000199", "151", "7", "1"},  // gold towards an empty total (0)
        {30, "99999999999999999999", "1", "1", "99"},   // boss stage 30
        {3, "1000", "100", "50", "1"},                  // below the first anchor: the first anchor's values
        {-2, "1000", "100", "5000", "50"},              // a kill target below 1 shares over one kill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const Dunvarra::Battle::UnitStat stat = LocalDataManager::GetEnemyStatOfStage(c.stage);
        EXPECT_EQ(stat.MaxHp.ToString(), c.hp);
        EXPECT_EQ(stat.Attack.ToString(), c.attack);
        EXPECT_EQ(stat.DropGold.ToString(), c.gold);
        EXPECT_EQ(stat.DropExp.ToString(), c.exp);
        EXPECT_EQ(stat.AtkSpd, 1.0f);
        EXPECT_EQ(stat.MoveSpeed, 5.0f);
    }
    // Beyond the last anchor the stages go on growing as the last span grew (a value that fell or
    // started at nothing stays at the last anchor's): never the last stage's numbers again.
    const Dunvarra::Battle::UnitStat beyond = LocalDataManager::GetEnemyStatOfStage(31);
    const Dunvarra::Battle::UnitStat further = LocalDataManager::GetEnemyStatOfStage(40);
    // The number is too large for any 64-bit literal, so it has to be parsed from text.
    EXPECT_GT(beyond.MaxHp, *Engine::BigInt::Parse("99999999999999999999"));
    EXPECT_GT(further.MaxHp, beyond.MaxHp);
    // Attack fell from 1500 to 1 over the last span and stays at 1. Gold stays at 0 and is raised
    // to 1. Exp started that span at 0, so it stays at 99, and 99 / 100 kills comes to 0 and is
    // raised to 1.
    EXPECT_EQ(beyond.Attack, 1);
    EXPECT_EQ(beyond.DropGold, 1);
    EXPECT_EQ(beyond.DropExp, 1);
}

// The boss index is stage / cycle in whole numbers, modulo the number of boss rows, and the row id
// is that index plus 1. Stage 20 gives 4 % 3 = 1, so row 2; stage 3 gives 0, so row 1.
TEST_F(StageRulesTest, BossesAreTakenInTurnAndMilestonesInOrder) {
    DataBase::Parse<Statics::StageBosses>(R"([{"id": 0},
        {"id": 1, "UnitId": "E_Tanker_Boss"}, {"id": 2, "UnitId": "E_Melee_Boss"}, {"id": 3, "UnitId": "E_Ranged_Boss"}])");
    DataBase::Parse<Statics::UnitInfo>(R"([{"key": ""},
        {"key": "E_Tanker_Boss"}, {"key": "E_Melee_Boss"}, {"key": "E_Ranged_Boss"}])");
    const std::pair<int, const char*> bosses[] = {{5, "E_Melee_Boss"},
                                                  {10, "E_Ranged_Boss"},
                                                  {15, "E_Tanker_Boss"},
                                                  {20, "E_Melee_Boss"},
                                                  {3, "E_Tanker_Boss"}};
    for (const auto& [stage, boss] : bosses) {
        ASSERT_NE(LocalDataManager::GetBossUnitInfo(stage), nullptr) << stage;
        EXPECT_EQ(LocalDataManager::GetBossUnitInfo(stage)->key, boss) << stage;
    }

    LogCapture log;
    // Reset also removes the unit rows parsed above, which is what makes the boss name in slot 1
    // lead nowhere later on.
    DataBase::Reset();
    Settings({{"Battle_BossStageCycle", "5"}});
    // Two rows are stored, so the modulo is 2 although the highest id is 3. Stage 5 gives index 1,
    // the gap at id 2, and stage 10 gives index 0, so row 1.
    DataBase::Parse<Statics::StageBosses>(
        R"([{"id": 0}, {"id": 1, "UnitId": "E_Tanker_Boss"}, {"id": 3, "UnitId": "x"}])");
    EXPECT_EQ(LocalDataManager::GetBossUnitInfo(5), nullptr);  // slot 2 is missing
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"해당 index의 보스가 없습니다!! : 1"});
    // Without this the next comparison would still see the error of the missing slot.
    log.Clear();
    EXPECT_EQ(LocalDataManager::GetBossUnitInfo(10), nullptr);  // slot 1 names a unit that is missing
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"검색하려는 Unit 의 Info 가 없습니다!! : E_Tanker_Boss"});

    DataBase::Parse<Statics::StageHuddleInfo>(R"([{"id": 0},
        {"id": 1, "Stage": 10}, {"id": 2, "Stage": 30}, {"id": 3, "Stage": 60}])");
    // The next milestone lies strictly above the stage: 9 leads to 10, but 10 itself already leads
    // to 30.
    const std::pair<int, int> next[] = {{0, 10}, {9, 10}, {10, 30}, {45, 60}, {59, 60}};
    for (const auto& [stage, milestone] : next)
        EXPECT_EQ(LocalDataManager::GetNextHuddleStageInfo(stage)->Stage, milestone) << stage;
    EXPECT_EQ(LocalDataManager::GetNextHuddleStageInfo(60), nullptr);
    EXPECT_EQ(LocalDataManager::GetLastHuddleStageInfo()->Stage, 60);
}

// Eight samples shared by three graphs, each reading its own stretch of them at its own step. "1A"
// and "2A" read as 1000 and 2000.
class CurvesTest : public testing::Test {
protected:
    void SetUp() override {
        Settings({{"System_SamplingPowMaxLevel", "8"}});
        std::string samples = R"([{"id": 0})";
        const char* values[] = {"0", "0", "10", "30", "60", "100", "150", "1A", "2A"};  // ids 0..8
        for (int id = 1; id <= 8; ++id)
            samples += fmt::format(R"(, {{"id": {}, "Value": "{}"}})", id, values[id]);
        DataBase::Parse<Statics::PowSample>(samples + "]");
        // Levels 1..4 use the curve at samples 1..4; level 5 would be sample 5, but lies beyond the graph.
        DataBase::Parse<Statics::PowGraphInfo>(R"([{"key": ""},
            {"key": "PG_LEVELUP_ACCEXP", "Sampling_StartLv": 1, "Sampling_EndLv": 5, "Sampling_NewTotalLv": 4,
             "Add": 0, "TotalMult": 1},
            {"key": "PG_UPG_ATK", "Sampling_StartLv": 2, "Sampling_EndLv": 8, "Sampling_NewTotalLv": 12,
             "Add": 5, "TotalMult": 2},
            {"key": "PG_UPG_HP", "Sampling_StartLv": 7, "Sampling_EndLv": 8, "Sampling_NewTotalLv": 0,
             "Add": 0, "TotalMult": 0.5}])");
    }
};

// Level n reads the samples at x = StartLv + (n - 1) * (EndLv - StartLv) / NewTotalLv, blends the
// two neighbours, then adds Add and multiplies by TotalMult. PG_UPG_ATK therefore moves (8 - 2) /
// 12 = 0.5 samples a level.
TEST_F(CurvesTest, GrowthGraphsInterpolateTheSharedSamples) {
    struct Case {
        const char* graph;
        int level;
        const char* expected;
    };
    const Case cases[] = {
        {"PG_LEVELUP_ACCEXP", 1, "0"}, {"PG_LEVELUP_ACCEXP", 3, "30"},
        {"PG_UPG_ATK", 1, "30"},     // sample 2 (10) + 5, times 2
        {"PG_UPG_ATK", 2, "50"},     // x = 2.5: 10 + (30 - 10) * 0.5 = 20, + 5, times 2
        {"PG_UPG_ATK", 3, "70"},     // sample 3
        {"PG_UPG_ATK", 12, "3010"},  // x = 7.5: 1000 + 500, + 5, times 2
        {"PG_UPG_ATK", 13, "4010"},  // x = 8, the last sample: nothing past it to blend with
        {"PG_UPG_HP", 1, "500"},     // no level steps: every level takes the first sample
        {"PG_UPG_HP", 9, "500"},
    };
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(LocalDataManager::SamplePowGraph(c.graph, c.level).ToString(), c.expected)
            << c.graph << " " << c.level;
    // The valid cases must log nothing, which also leaves the same log empty for the exact list of
    // errors below.
    EXPECT_EQ(log.CountErrors(), 0);

    EXPECT_EQ(LocalDataManager::SamplePowGraph("PG_UPG_ATK", 0), 0);
    EXPECT_EQ(LocalDataManager::SamplePowGraph("PG_UPG_CRITDMG", 3), 0);
    // A missing sample counts as 0 but still goes through Add and TotalMult, unlike a bad level or
    // an unknown graph, which return plain 0. Only sample 11 is reported, not its neighbour 12.
    EXPECT_EQ(LocalDataManager::SamplePowGraph("PG_UPG_ATK", 20),
              10);  // x = 11.5, past the samples: 0 + 5, times 2
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"targetLevel은 1 이상이어야 합니다!! : targetLevel=0",
                                                      "찾으려는 그래프가 없습니다. : PG_UPG_CRITDMG",
                                                      "SamplePowGraph: PowSample 11 is missing"}));
}

// The search climbs from the given level and moves up only when the experience exceeds the next
// requirement. Exactly 10 therefore stays at level 1 with a full bar, and 11 is level 2 with 1 of
// the 20 it needs, a rate of 0.05.
TEST_F(CurvesTest, TheLevelSearchEndsAtTheCurvesLastLevel) {
    // Requirements: A(1) 0, A(2) 10, A(3) 30, A(4) 60, then 9999999 from level 5 on.
    struct Case {
        int before;
        long long exp;
        int level;
        long long expInLevel;
        float rate;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 0.0f},
        {1, 10, 1, 10, 1.0f},
        {1, 11, 2, 1, 0.05f},
        {1, 20, 2, 10, 0.5f},
        {1, 60, 3, 30, 1.0f},
        {1, 61, 4, 1, 1.0f / 9999939.0f},
        {2, 45, 3, 15, 0.5f},
        {1, 9999999, 4, 9999939, 1.0f},
        {1, 10000000, 5, 1, 1.0f},  // beyond the last level: level Sampling_NewTotalLv + 1, full bar
        {4, 123456789012LL, 5, 123446789013LL, 1.0f},
        {5, 123456789012LL, 5, 123446789013LL, 1.0f},
        {9, 123456789012LL, 9, 123446789013LL, 1.0f},  // already above it: the level stays
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("from {} with {}", c.before, c.exp));
        const BigInt exp = c.exp;
        EXPECT_EQ(LocalDataManager::GetCurrentLevelByAccExp(c.before, exp), c.level);
        // Both outputs start at -1, a value no case expects, so a call that failed to write them
        // would show.
        int level = -1;
        BigInt inLevel = -1;
        LocalDataManager::GetCurrentLevelAndExpByAccExp(c.before, exp, level, inLevel);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(inLevel, BigInt(c.expInLevel));
        EXPECT_FLOAT_EQ(LocalDataManager::GetExpRateByAccExp(c.before, exp), c.rate);
    }
    EXPECT_EQ(log.CountErrors(), 0);

    EXPECT_EQ(LocalDataManager::GetCurExpByAccExp(2, 15), 5);
    // The plain requirement is the gap between two levels, 30 - 10 = 20, whereas the Acc variant
    // below gives the running total from the start.
    EXPECT_EQ(LocalDataManager::GetNextLevelUpRequireExp_Player(2), 20);
    EXPECT_EQ(LocalDataManager::GetNextLevelUpRequireExp_Player(4), 9999999 - 60);
    EXPECT_EQ(LocalDataManager::GetLevelUpRequireExp_Acc_Player(5), 9999999);
}

// Level 3 begins at 30, so 29 cannot belong to it. The functions that return a value give 0, but
// the one with output parameters keeps the starting level and reports 0 experience in it.
TEST_F(CurvesTest, ExperienceBelowTheStartingLevelIsAnError) {
    LogCapture log;
    const BigInt exp = 29;
    EXPECT_EQ(LocalDataManager::GetCurrentLevelByAccExp(3, exp), 0);
    EXPECT_EQ(LocalDataManager::GetCurExpByAccExp(3, exp), 0);
    EXPECT_EQ(LocalDataManager::GetExpRateByAccExp(3, exp), 0.0f);
    int level = -1;
    BigInt inLevel = -1;
    LocalDataManager::GetCurrentLevelAndExpByAccExp(3, exp, level, inLevel);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(inLevel, 0);
    // One error from each of the four calls: a repeated or a missing report fails too.
    EXPECT_EQ(log.Errors(), std::vector<std::string>(4, "에러! 경험치가 오히려 줄었습니다!!"));
}

// Row ids may have gaps: level 2 takes row 3 and level 4 takes row 10. Levels past the last row
// keep using that row.
TEST(LocalDataManagerTest, CardLevelUpAmountsComeFromTheFirstRowAtOrAboveTheLevel) {
    LogCapture log;
    // Has to run before the table is parsed: with no rows the amount is a prohibitive 9999999 and
    // an error is logged.
    EXPECT_EQ(LocalDataManager::GetNextLevelUpRequireCardAmount(1), 9999999);
    EXPECT_EQ(log.CountErrors(), 1);
    DataBase::Parse<Statics::LevelUpInfo_Summon>(R"([{"id": 0},
        {"id": 1, "RequireCardAmount": 2}, {"id": 3, "RequireCardAmount": 5}, {"id": 10, "RequireCardAmount": 20}])");
    const std::pair<int, int> cases[] = {{-1, 2}, {0, 2},   {1, 2},   {2, 5},   {3, 5},
                                         {4, 20}, {10, 20}, {11, 20}, {500, 20}};
    for (const auto& [level, amount] : cases)
        EXPECT_EQ(LocalDataManager::GetNextLevelUpRequireCardAmount(level), amount) << level;
}

class DrawTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed seed gives the same draws on every run, so the counts checked within a tolerance
        // below do not vary by chance.
        Engine::Random::InitState(20240613);
        DataBase::Parse<Statics::GachaRateInfo>(
            R"([{"id": 0}, {"id": 0, "Rate": 1}, {"id": 1, "Rate": 9000}, {"id": 2, "Rate": 1000}, {"id": 5, "Rate": 0}])");
    }
    static std::vector<const Statics::GachaRateInfo*> Rates() {
        return DataBase::GetValuesToList<Statics::GachaRateInfo>(DataBase::TYPE_BY::ID);
    }
};

TEST_F(DrawTest, RaritiesAreDrawnByTheirWeights) {
    // Row id 0 is not stored, so the table is 9000 for rarity 1 and 1000 for rarity 2.
    std::map<int, int> drawn;
    // Rarity 2 is expected 2000 times, give or take 200. The standard deviation is about 42, so
    // the margin is wide for chance but narrow for a wrong weight.
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ++drawn[LocalDataManager::GetRandomRarity(Rates())];
    // Checked before drawn[2] and drawn[1] are read, because operator[] would add a missing key.
    // It also shows that rarity 5, with weight 0, was not drawn.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[2], draws / 10, draws / 100);
    EXPECT_EQ(drawn[1] + drawn[2], draws);
    // With nothing to choose from, either an empty list or a total weight of 0, the drawn rarity
    // is 0.
    EXPECT_EQ(LocalDataManager::GetRandomRarity({}), 0);
    const Statics::GachaRateInfo* zero = DataBase::Get<Statics::GachaRateInfo>(5);
    EXPECT_EQ(LocalDataManager::GetRandomRarity({zero}), 0);

    LogCapture log;
    EXPECT_FLOAT_EQ(LocalDataManager::GetGachaRate(1), 0.9f);
    EXPECT_FLOAT_EQ(LocalDataManager::GetGachaRate(2), 0.1f);
    // An unknown rarity gives -1, which cannot be mistaken for a real rate of 0.
    EXPECT_EQ(LocalDataManager::GetGachaRate(0), -1.0f);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"[GetGachaRate_Summon] 존재하지 않는 레이도 값을 사용했습니다!! 0"});
}

// The rarity is drawn first, then a card within it. Rarity 1 gets 1800 of 2000 draws, split over
// its two cards to 900 each, and the single card of rarity 2 gets 200.
TEST_F(DrawTest, ADrawPicksACardOfTheDrawnRarity) {
    DataBase::Parse<Statics::SummonInfo>(R"([{"id": 0, "key": ""},
        {"key": "A_S_IceMage", "Rarity": 1}, {"key": "A_S_Death", "Rarity": 1}, {"key": "A_M_Death", "Rarity": 2}])");
    std::map<std::string, int> drawn;
    for (int i = 0; i < 2000; ++i)
        ++drawn[LocalDataManager::GetGachaResult_Summon()->key];
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(drawn["A_S_IceMage"], 900, 90);
    EXPECT_NEAR(drawn["A_M_Death"], 200, 60);

    // No weapon has rarity 1 or 2.
    DataBase::Parse<Statics::WeaponInfo>(R"([{"key": ""}, {"key": "W_N_RV", "Rarity": 0}])");
    LogCapture log;
    EXPECT_EQ(LocalDataManager::GetGachaResult_Weapon(), nullptr);
    // Stops the test here if the log is empty, since the next check reads its first entry. Which
    // rarity that entry names depends on the draw.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0] == "에러!! 선택된 레어도에 해당하는 무기 데이터가 하나도 없습니다!!! : 1" ||
                log.Errors()[0] == "에러!! 선택된 레어도에 해당하는 무기 데이터가 하나도 없습니다!!! : 2");
}

TEST(LocalDataManagerTest, LookupsNameWhatIsMissing) {
    DataBase::Parse<Statics::UnitInfo>(R"([{"key": ""}, {"key": "Player"}, {"key": "A_Death"}])");
    DataBase::Parse<Statics::SkillInfo>(R"([{"key": ""}, {"key": "SK_RV"}])");
    LogCapture log;
    EXPECT_NE(LocalDataManager::GetUnitInfo("Player"), nullptr);
    EXPECT_EQ(LocalDataManager::GetUnitInfo("Nobody"), nullptr);
    EXPECT_EQ(LocalDataManager::GetSummonInfo("A"), nullptr);
    EXPECT_EQ(LocalDataManager::GetWeaponInfo("W"), nullptr);
    EXPECT_EQ(LocalDataManager::GetBulletInfo("B"), nullptr);
    EXPECT_EQ(LocalDataManager::GetEffectInfo("FX"), nullptr);
    // The row is already parsed, yet the skill lookup refuses until SetInitialized is called; the
    // unit lookup above answers without it.
    EXPECT_EQ(LocalDataManager::GetSkillInfo("SK_RV"), nullptr);  // the store is not ready yet
    DataBase::SetInitialized();
    EXPECT_NE(LocalDataManager::GetSkillInfo("SK_RV"), nullptr);
    EXPECT_EQ(LocalDataManager::GetSkillInfo("SK_X"), nullptr);
    EXPECT_EQ(LocalDataManager::GetLocaleText("GET"), nullptr);
    // The errors are compared in call order, so successful lookups must log nothing.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "검색하려는 Unit 의 Info 가 없습니다!! : Nobody",
                                "검색하려는 Summon 의 Info 가 없습니다!! : A",
                                "검색하려는 Weapon 의 Info 가 없습니다!! : W",
                                "검색하려는 Bullet 의 Info 가 없습니다!! : B",
                                "검색하려는 Effect 의 Info 가 없습니다!! : FX",
                                "아직 데이터베이스가 준비되지 않았어!",
                                "검색하려는 Skill 의 Info 가 없습니다!! : SK_X",
                                "찾으려는 text locale 값이 없습니다!! :GET",
                            }));
    // The row with the empty key is left out of the list, and the others keep their table order.
    ASSERT_EQ(LocalDataManager::UnitInfoList().size(), 2u);
    EXPECT_EQ(LocalDataManager::UnitInfoList()[1]->key, "A_Death");
    EXPECT_TRUE(LocalDataManager::WeaponInfoList().empty());
}

}  // namespace
