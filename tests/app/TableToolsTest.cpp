/*
 * Checks the two tools for the static tables, one that lists problems and one that prints a
 * balance sheet, and what a headless run does without usable tables. The flag tests only parse;
 * the next two call the tools in this process with string streams; the last two start the
 * executable for its real output and status. Faults are planted in a ShippedTablesCopy made by
 * each test or case, so none carries over to another.
 */
#include "app/TableTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "kelvaro/statics/Parser.h"
#include "support/GameProcess.h"
#include "support/LogCapture.h"
#include "support/ShippedTablesCopy.h"
#include "support/TempDirectory.h"

namespace {

using TestSupport::ShippedTablesCopy;

TEST(TableToolsTest, ReadsTheToolFlags) {
    const auto check = App::ParseLaunchOptions({"--check-tables", "--resources", "/tmp/r"});
    ASSERT_EQ(check.error, "");
    EXPECT_TRUE(check.options.checkTables);
    EXPECT_EQ(check.options.resourcesDir, "/tmp/r");
    const auto sheet = App::ParseLaunchOptions({"--balance-sheet", "--stages", "3-7", "--levels", "20"});
    ASSERT_EQ(sheet.error, "");
    EXPECT_TRUE(sheet.options.balanceSheet);
    EXPECT_EQ(sheet.options.sheetStages, std::make_pair(3, 7));
    EXPECT_EQ(sheet.options.sheetLevels, 20);
    // Both ends belong to the range, so 9-9 is a valid range of one stage.
    EXPECT_EQ(App::ParseLaunchOptions({"--balance-sheet", "--stages", "9-9"}).options.sheetStages,
              std::make_pair(9, 9));
}

TEST(TableToolsTest, RefusesRangesAndMixesItCannotRun) {
    // A range needs both ends, starts at 1 or later and does not run backwards. The sheet's own
    // flags are refused without it, and the two tools cannot be asked for together.
    const std::vector<std::vector<std::string>> bad = {
        {"--balance-sheet", "--stages", "0-5"},
        {"--balance-sheet", "--stages", "5-2"},
        {"--balance-sheet", "--stages", "5"},
        {"--balance-sheet", "--stages", "1-"},
        {"--balance-sheet", "--stages", "-3-4"},
        {"--balance-sheet", "--stages", "1-x"},
        {"--balance-sheet", "--stages"},
        {"--balance-sheet", "--levels", "0"},
        {"--stages", "1-5"},
        {"--check-tables", "--levels", "5"},
        {"--check-tables", "--balance-sheet"},
    };
    for (const auto& arguments : bad)
        EXPECT_NE(App::ParseLaunchOptions(arguments).error, "") << arguments.back();
}

TEST(TableToolsTest, TheCheckPrintsCountsThenOneLinePerProblem) {
    ShippedTablesCopy tables;
    App::LaunchOptions options;
    options.resourcesDir = tables.Root();
    std::ostringstream clean;
    EXPECT_EQ(App::RunTableCheck(options, clean), 0);
    // The leading newline ties the match to the start of a line, so a longer table name ending in
    // the same word cannot satisfy it.
    EXPECT_NE(clean.str().find("\nWeaponInfo: "), std::string::npos);
    // Looking at the end of the text shows that no problem line stands between the last row count
    // and the total.
    EXPECT_TRUE(clean.str().ends_with(" rows\n0 problems\n")) << clean.str();

    // The row is picked by a piece of its text and the new value is written as JSON, hence the
    // inner quotes. One broken reference must give status 1 and a total in the singular.
    tables.SetField("WeaponInfo", R"("key": "W_N_RV")", "Sk2_Id", R"("SK_Missing")");
    std::ostringstream broken;
    EXPECT_EQ(App::RunTableCheck(options, broken), 1);
    EXPECT_TRUE(broken.str().ends_with(
        " rows\nWeaponInfo[W_N_RV].Sk2_Id: names \"SK_Missing\", which is no SkillInfo row\n1 problem\n"))
        << broken.str();
}

TEST(TableToolsTest, TheSheetGoesToItsStreamAndRefusalsExitWithTwo) {
    ShippedTablesCopy tables;
    App::LaunchOptions options;
    options.resourcesDir = tables.Root();
    options.sheetStages = {1, 2};
    options.sheetLevels = 1;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(App::RunBalanceSheet(options, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(out.str().starts_with("stage,boss_stage,kill_target,")) << out.str();
    // Read against the header, this is stage 2, no boss stage, with a kill target of 52.
    EXPECT_NE(out.str().find("\n2,0,52,"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\ngraph,level,value\nPG_"), std::string::npos) << out.str();

    // Setting the field directly goes around the flag parser, which refuses such a range itself,
    // so the sheet has to make its own check. Nothing may reach the output stream when it refuses.
    options.sheetStages = {4, 3};
    std::ostringstream refusedOut;
    std::ostringstream refused;
    EXPECT_EQ(App::RunBalanceSheet(options, refusedOut, refused), 2);
    EXPECT_EQ(refused.str(), "dunvarra: the last stage must not lie below the first\n");
    EXPECT_EQ(refusedOut.str(), "");

    // The reversed range has to go first, or it could still be what stops the run. A missing
    // version list gives status 1, apart from the 2 of a refused request.
    options.sheetStages.reset();
    tables.RemoveFile("versions");
    TestSupport::LogCapture quiet;
    std::ostringstream missingOut;
    std::ostringstream missing;
    EXPECT_EQ(App::RunBalanceSheet(options, missingOut, missing), 1);
    EXPECT_EQ(missingOut.str(), "");
}

// As a designer or a hostile server would break the tables, checked by the executable itself.
TEST(TableToolsTest, TheExecutableListsEveryPlantedFaultWithItsPlaceAndPrintsNoControlByte) {
    ShippedTablesCopy tables;
    // This takes away the header row, so a data row moves up to row 0 and is reported there.
    tables.RemoveRow("StageBosses", R"("id": "int")");
    tables.SetField("UnitInfo", R"("key": "E_Melee")", "DeadGold", R"("five")");
    // The value still fits a 32-bit integer, so it is the allowed range of 1 to 10 that turns it
    // down, not the reading of the number.
    tables.SetField("RemoteConfig", R"("key": "SummonEquipMaxCount")", "value", R"("2147483647")");
    // A 1 and a million letters make the 1000001 bytes that the report counts, while it prints
    // only the start of them.
    std::string hugeNumber = "\"1";
    hugeNumber.append(1000000, 'A').push_back('"');
    tables.SetField("PowSample", R"("id": 7,)", "Value", hugeNumber);
    // JSON turns these escapes into real control characters once the table is loaded. The skill id
    // below must be quoted in the report, where its escape character has to appear as the visible
    // text \x1b.
    tables.SetField("WeaponInfo", R"("key": "W_N_RV")", "Name", R"("Rev\u001b[2Jolver\u009b")");
    tables.SetField("WeaponInfo", R"("key": "W_S_RV")", "Sk1_Id", R"("SK_\u001b]0;x\u0007")");
    // The text is 47 bytes long and stops where a value should follow, which is why the report
    // places the fault at byte 47.
    tables.Write("LevelUpInfo_Summon", "[{\"id\": \"int\"}, {\"id\": 1, \"RequireCardAmount\": ");
    // The stream iterators copy the shipped file byte for byte, whitespace included, so the
    // byte-order mark put in front is the only change.
    std::ifstream shipped(ShippedTablesCopy::ShippedRoot() / "text" / "statics" / "StageInfo_1.json");
    tables.Write("StageInfo", "\xEF\xBB\xBF" + std::string(std::istreambuf_iterator<char>(shipped), {}));

    const TestSupport::GameRun run = TestSupport::RunGame({"--check-tables", "--resources", tables.Root()});
    EXPECT_EQ(run.status, 1);
    const std::string expected[] = {
        "\nLevelUpInfo_Summon: logged while loading: Static - LevelUpInfo_Summon cannot be read: the text "
        "ends "
        "inside an array, object or string at byte 47\n",
        "\nStageBosses[row 0]: is no header row",
        "\nUnitInfo[E_Melee].DeadGold: \"five\" is no integer: the game reads 0\n",
        "\nRemoteConfig[SummonEquipMaxCount].value: 2147483647 is outside 1 to 10 (summon equipment slots): "
        "the "
        "game uses 10\n",
        "\nPowSample[id 7].Value: \"1AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... (1000001 bytes)\" is no "
        "table "
        "number: the game reads 0\n",
        "\nWeaponInfo[W_S_RV].Sk1_Id: names \"SK_\\x1b]0;x\\x07\", which is no SkillInfo row\n",
    };
    // The StageBosses entry has no newline at its end, so only the beginning of that line is
    // compared.
    for (const std::string& line : expected)
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n---\n" << run.out;
    // The byte-order mark is no fault: every stage row is there.
    EXPECT_NE(run.out.find("\nStageInfo: 304 rows\n"), std::string::npos) << run.out;
    // A problem in a row is written as the table name and a bracket, so this rules out a complaint
    // about any stage row.
    EXPECT_EQ(run.out.find("StageInfo["), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    // These two bytes are the UTF-8 form of U+009B, the control character planted in the weapon
    // name.
    EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos);
}

TEST(TableToolsTest, AHeadlessRunWithoutAnyUsableTableSaysSoOnceAndExitsWithOne) {
    struct Case {
        const char* name;
        bool keepList;
    };
    const Case cases[] = {{"no version list", false}, {"every table damaged", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedTablesCopy tables;
        // Both cases damage every table; the first also loses the version list.
        for (std::string_view table : Kelvaro::Statics::Parser::TableNames())
            tables.Write(table, "[{\"key\": ");
        if (!c.keepList) tables.RemoveFile("versions");
        TestSupport::TempDirectory saves;
        const TestSupport::GameRun run =
            TestSupport::RunGame({"--headless", "--frames", "600", "--seed", "1", "--resources",
                                  tables.Root(), "--data-dir", saves.Path().string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        const std::string line = "no static table could be loaded";
        const std::size_t at = run.err.find(line);
        EXPECT_NE(at, std::string::npos) << run.err;
        // Searching on from just past the first match finds a repeat. If there was no match, at +
        // 1 wraps to 0 and this search finds nothing either, so only the check above fails.
        EXPECT_EQ(run.err.find(line, at + 1), std::string::npos) << run.err;
    }
    // The shipped tables play on.
    TestSupport::TempDirectory saves;
    // With the shipped tables a similar command must succeed, which ties the failures above to the
    // tables and not to the other flags.
    EXPECT_EQ(TestSupport::RunGame(
                  {"--headless", "--frames", "30", "--seed", "1", "--data-dir", saves.Path().string()})
                  .status,
              0);
}

}  // namespace
