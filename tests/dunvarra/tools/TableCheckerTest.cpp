/*
 * Checks the table checker from two sides: the shipped tables must load without a logged error and
 * raise no problem, and a list of single faults must each raise exactly the problems written
 * beside it. Each fault is applied to a fresh copy of the shipped tables, which is then loaded and
 * checked as a whole. The second test therefore leans on the first: a problem already in the
 * shipped data would add itself to the fault cases too.
 */
#include "dunvarra/tools/TableChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/ShippedTablesCopy.h"

namespace {

using Dunvarra::Tools::TableChecker;
using TestSupport::ShippedTablesCopy;

// Builds the failure text, one problem to a line. The leading line break sets the first problem
// apart from the assertion's own message, and no problems give an empty text. As a streamed
// message it is built only when the assertion fails.
std::string Listing(const std::vector<TableChecker::Problem>& problems) {
    std::string text;
    for (const TableChecker::Problem& problem : problems)
        text += "\n  " + problem.Text();
    return text;
}

// CI runs this too: a change to the shipped data that breaks a rule fails the build here.
TEST(TableCheckerTest, TheShippedTablesLoadWithoutErrorAndPassEveryCheck) {
    // The capture must exist before the load, or errors logged while loading would not be counted.
    TestSupport::LogCapture log;
    const TableChecker checker = TableChecker::LoadAndCheck(ShippedTablesCopy::ShippedRoot().string());
    EXPECT_TRUE(checker.Clean()) << Listing(checker.Problems());
    EXPECT_EQ(log.CountErrors(), 0);
    const std::vector<TableChecker::Count> counts = TableChecker::Counts();
    // This number has to follow when a table is added to or dropped from the checker's counts. The
    // row check below it catches a table that loads without complaint but holds nothing.
    ASSERT_EQ(counts.size(), 15u);
    for (const TableChecker::Count& count : counts)
        EXPECT_GT(count.rows, 0) << count.table;
}

// One problem a fault must raise. Table, row and field are compared exactly, while messagePart
// need only occur somewhere in the message. The row is a key, "id N", "row N" where the id cannot
// be used, or "header"; it is empty when the whole table is at fault, and the field is empty when
// no single field is.
struct Expected {
    std::string table;
    std::string row;
    std::string field;
    std::string messagePart;
};

// One edit to the copied tables with the complete list of problems it must cause, in the order the
// checker reports them.
struct Fault {
    const char* name;
    std::function<void(ShippedTablesCopy&)> breakIt;
    std::vector<Expected> problems;
};

TEST(TableCheckerTest, EachCheckFindsItsFaultAndNothingElse) {
    // Row arguments are pieces of the row's own text; the comma in "id": 2, keeps it from fitting
    // id 20. New values are raw JSON, so strings carry their own quotes and numbers do not. Some
    // edits show how far one fault spreads: with id 15 moved before id 10 only row 10 is reported,
    // since each row is compared with the one just before it. The unclosed {0 raises two problems,
    // because it is a stray brace and also leaves the text without the placeholder that en has.
    const Fault faults[] = {
        {"weapon naming a missing skill",
         [](auto& t) { t.SetField("WeaponInfo", R"("key": "W_N_RV")", "Sk1_Id", R"("SK_Missing")"); },
         {{"WeaponInfo", "W_N_RV", "Sk1_Id", R"(names "SK_Missing", which is no SkillInfo row)"}}},
        {"summon of a missing unit",
         [](auto& t) { t.SetField("SummonInfo", R"("key": "A_N_IceMage")", "UnitId", R"("A_Nobody")"); },
         {{"SummonInfo", "A_N_IceMage", "UnitId", "which is no UnitInfo row"}}},
        {"boss slot without a unit",
         [](auto& t) { t.SetField("StageBosses", R"("id": 2,)", "UnitId", R"("")"); },
         {{"StageBosses", "id 2", "UnitId", "is empty"}}},
        {"bullet hitting with a missing effect",
         [](auto& t) { t.SetField("BulletInfo", R"("key": "B_Pistol")", "HitFx", R"("FX_None")"); },
         {{"BulletInfo", "B_Pistol", "HitFx", "which is no EffectInfo row"}}},
        {"bullet spawning itself",
         [](auto& t) {
             // The shortest endless chain: the bullet names itself as the one to spawn when its
             // lifetime ends.
             t.SetField("BulletInfo", R"("key": "B_Pistol")", "LifeTimeDeadBullet", R"("B_Pistol")");
         },
         {{"BulletInfo", "B_Pistol", "LifeTimeDeadBullet", "the chain B_Pistol -> B_Pistol never ends"}}},
        {"missing locale language",
         [](auto& t) { t.SetField("Locale", R"("key": "GET")", "fr", R"(" ")"); },
         {{"Locale", "GET", "fr", "is empty"}}},
        {"mismatched placeholder",
         [](auto& t) { t.SetField("Locale", R"("key": "UPG_FX_PREFIX_ATK")", "ko", R"("공격력 {1}")"); },
         {{"Locale", "UPG_FX_PREFIX_ATK", "ko", "has the placeholders {1}, en has {0}"}}},
        {"unclosed placeholder",
         [](auto& t) { t.SetField("Locale", R"("key": "UPG_FX_PREFIX_ATK")", "de", R"("Angriff {0")"); },
         {{"Locale", "UPG_FX_PREFIX_ATK", "de", "has a brace that is no placeholder"},
          {"Locale", "UPG_FX_PREFIX_ATK", "de", "has the placeholders none, en has {0}"}}},
        {"gap in sample ids",
         [](auto& t) { t.RemoveRow("PowSample", R"("id": 100,)"); },
         {{"PowSample", "id 101", "id", "follows a gap: id 100 is missing"}}},
        {"sample that is no number",
         [](auto& t) { t.SetField("PowSample", R"("id": 7,)", "Value", R"("1.5a")"); },
         {{"PowSample", "id 7", "Value", R"("1.5a" is no table number)"}}},
        {"sample setting past the samples",
         [](auto& t) {
             // The value stays a quoted string, as settings are stored, and must equal the last
             // sample id exactly; lying within the samples is not enough.
             t.SetField("RemoteConfig", R"("key": "System_SamplingPowMaxLevel")", "value", R"("1999")");
         },
         {{"RemoteConfig", "System_SamplingPowMaxLevel", "value", "1999 is not the last PowSample id"}}},
        {"graph beyond the samples",
         [](auto& t) { t.SetField("PowGraphInfo", R"("key": "PG_UPG_ATK")", "Sampling_EndLv", "999999"); },
         {{"PowGraphInfo", "PG_UPG_ATK", "Sampling_EndLv", "999999 is outside the samples 1 to"}}},
        {"descending stage row",
         [](auto& t) { t.MoveRowBefore("StageInfo", R"("id": 15,)", R"("id": 10,)"); },
         {{"StageInfo", "id 10", "id", "10 is not above 15 of the row before (id 15)"}}},
        {"stage row under another id",
         [](auto& t) { t.SetField("StageInfo", R"("id": 4,)", "Stage", "6"); },
         {{"StageInfo", "id 4", "Stage", "6 is not the row's id"}}},
        {"descending milestone",
         [](auto& t) { t.SetField("StageHuddleInfo", R"("id": 3,)", "Stage", "1"); },
         {{"StageHuddleInfo", "id 3", "Stage", "1 is not above"}}},
        {"non-decreasing rate",
         [](auto& t) { t.SetField("GachaRateInfo", R"("id": 4,)", "Rate", "99999"); },
         {{"GachaRateInfo", "id 4", "Rate", "99999 is not below"}}},
        {"rate of nothing",
         [](auto& t) { t.SetField("GachaRateInfo", R"("id": 6,)", "Rate", "0"); },
         {{"GachaRateInfo", "id 6", "Rate", "0 is not above 0"}}},
        {"missing named locale key",
         [](auto& t) { t.RemoveRow("Locale", R"("key": "MENU_SHOP")"); },
         {{"Locale", "MENU_SHOP", "", "is missing: the code names this key"}}},
        {"setting past its range",
         [](auto& t) {
             // Three ways to miss a range: too high is held to the upper limit 10, too low to the
             // lower limit 2, and a word reads as 0. The expected problems follow the checker's
             // order and not the order of these edits, so the third edit is listed first.
             t.SetField("RemoteConfig", R"("key": "SummonEquipMaxCount")", "value", R"("2147483647")");
             t.SetField("RemoteConfig", R"("key": "WeaponEquipMaxCount")", "value", R"("-2")");
             t.SetField("RemoteConfig", R"("key": "KillCountHuddlePerStage")", "value", R"("lots")");
         },
         {{"RemoteConfig", "KillCountHuddlePerStage", "value",
           R"("lots" is no integer and reads 0, which is outside 1 to 10000)"},
          {"RemoteConfig", "SummonEquipMaxCount", "value",
           "2147483647 is outside 1 to 10 (summon equipment slots): the game uses 10"},
          {"RemoteConfig", "WeaponEquipMaxCount", "value",
           "-2 is outside 2 to 10 (weapon equipment slots): the "
           "game uses 2"}}},
        {"missing named setting",
         [](auto& t) { t.RemoveRow("RemoteConfig", R"("key": "WeaponSwapCoolTime")"); },
         {{"RemoteConfig", "WeaponSwapCoolTime", "", "is missing"}}},
        {"malformed pool path",
         [](auto& t) {
             // The path differs from the expected one by a single letter, Bullet for Bullets; the
             // rest is the row's key.
             t.SetField("BulletInfo", R"("key": "B_Rifle")", "PoolPath", R"("Prefabs/Bullet/B_Rifle")");
         },
         {{"BulletInfo", "B_Rifle", "PoolPath",
           R"("Prefabs/Bullet/B_Rifle" is not "Prefabs/Bullets/B_Rifle")"}}},
        {"id that is no integer",
         [](auto& t) { t.SetField("GachaRateInfo", R"("id": 6,)", "id", "6.0"); },
         {{"GachaRateInfo", "row 6", "id", R"("6.0" is no id of 1 or more)"}}},
        {"repeated id",
         [](auto& t) { t.SetField("StageBosses", R"("id": 3,)", "id", "2"); },
         {{"StageBosses", "id 2", "id", "comes again in row 3: the later row replaces the earlier"}}},
        {"missing header row",
         [](auto& t) { t.RemoveRow("StageBosses", R"("id": "int")"); },
         {{"StageBosses", "row 0", "", "is no header row"},
          {"StageBosses", "id 2", "id", "follows a gap: id 1 is missing"}}},
        {"column marked with another kind",
         [](auto& t) { t.SetField("GachaRateInfo", R"("id": "int")", "Rate", R"("float")"); },
         {{"GachaRateInfo", "header", "Rate", "is marked float, but the game reads it as int"}}},
        {"values that are not of their column's kind",
         [](auto& t) {
             // One wrong value for each kind. "8s" reads as 0 and not as 8, so a number followed
             // by other letters is lost whole. A bare 0 in a true/false column reads as true, the
             // opposite of what it suggests.
             t.SetField("UnitInfo", R"("key": "E_Melee")", "DeadGold", R"("five")");
             t.SetField("SkillInfo", R"("key": "SK_RV")", "CoolTime", R"("8s")");
             t.SetField("BulletInfo", R"("key": "B_Pistol")", "IsAttatch", "0");
         },
         {{"UnitInfo", "E_Melee", "DeadGold", R"("five" is no integer: the game reads 0)"},
          {"SkillInfo", "SK_RV", "CoolTime", R"("8s" is no number: the game reads 0)"},
          {"BulletInfo", "B_Pistol", "IsAttatch", R"("0" is neither true nor false: the game reads true)"}}},
        {"member that names no field",
         [](auto& t) {
             // The new value is pasted in as text, so it can close Sk3_Id and add a second member,
             // Sk4_Id, behind it.
             t.SetField("WeaponInfo", R"("key": "W_N_RV")", "Sk3_Id", R"("", "Sk4_Id": "SK_RV")");
         },
         {{"WeaponInfo", "W_N_RV", "Sk4_Id", "is no field of WeaponInfo: the loader ignores it"}}},
        {"number with a million unit letters",
         [](auto& t) {
             // A digit and a million letters make 1000001 bytes. The message must quote only the
             // start and give the length, so that one bad value cannot flood the report. The
             // expected text uses the x delimiter because it contains a bracket followed by a
             // quote, which would end a plain raw string early.
             t.SetField("PowSample", R"("id": 7,)", "Value", "\"1" + std::string(1000000, 'A') + "\"");
         },
         {{"PowSample", "id 7", "Value",
           R"x("1AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... (1000001 bytes)" is no table number)x"}}},
        {"table text the loader refuses",
         [](auto& t) { t.Write("GachaRateInfo", R"([{"id": "int"}, {"id": 1)"); },
         {{"GachaRateInfo", "", "",
           "logged while loading: Static - GachaRateInfo cannot be read: the text ends inside an array, "
           "object or string at byte 24"}}},
        {"table left out of the version list",
         [](auto& t) { t.RemoveRow("versions", R"("GachaRateInfo")"); },
         {{"versions", "GachaRateInfo", "", "is not listed"}}},
        {"listed version without a file",
         [](auto& t) { t.SetField("versions", R"("GachaRateInfo")", "GachaRateInfo", "7"); },
         {{"GachaRateInfo", "", "", "has no file for its listed version 7 (text/statics/GachaRateInfo_7)"}}},
        {"no version list",
         [](auto& t) { t.RemoveFile("versions"); },
         {{"versions", "", "", "the version list text/statics/versions is missing or is no JSON object"}}},
    };
    for (const Fault& fault : faults) {
        // Names the fault in each failure below, since all of them share the same assertion lines.
        SCOPED_TRACE(fault.name);
        // A new copy for each fault keeps edits from adding up; the edit has to be made before the
        // load, which reads the files.
        ShippedTablesCopy tables;
        fault.breakIt(tables);
        TestSupport::LogCapture quiet;
        // Errors logged by the loader come back as problems as well. The cut-off GachaRateInfo
        // text is 24 bytes long, hence "at byte 24" in its expected message.
        const TableChecker checker = TableChecker::LoadAndCheck(tables.Root());
        // Must be an assertion that stops: the loop below indexes the found problems by the
        // expected count and would read past the end if fewer were found. It leaves the whole
        // test, so later faults are not tried after a wrong count.
        ASSERT_EQ(checker.Problems().size(), fault.problems.size()) << Listing(checker.Problems());
        for (std::size_t i = 0; i < fault.problems.size(); ++i) {
            const TableChecker::Problem& found = checker.Problems()[i];
            const Expected& wanted = fault.problems[i];
            EXPECT_EQ(found.table, wanted.table);
            EXPECT_EQ(found.row, wanted.row);
            EXPECT_EQ(found.field, wanted.field);
            EXPECT_NE(found.message.find(wanted.messagePart), std::string::npos) << found.message;
        }
    }
}

}  // namespace
