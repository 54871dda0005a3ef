#include "app/TableTools.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "support/LogCapture.h"
#include "support/ShippedTablesCopy.h"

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
    EXPECT_EQ(App::ParseLaunchOptions({"--balance-sheet", "--stages", "9-9"}).options.sheetStages,
              std::make_pair(9, 9));
}

TEST(TableToolsTest, RefusesRangesAndMixesItCannotRun) {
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
    EXPECT_NE(clean.str().find("\nWeaponInfo: "), std::string::npos);
    EXPECT_TRUE(clean.str().ends_with(" rows\n0 problems\n")) << clean.str();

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
    EXPECT_NE(out.str().find("\n2,0,52,"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\ngraph,level,value\nPG_"), std::string::npos) << out.str();

    options.sheetStages = {4, 3};
    std::ostringstream refusedOut;
    std::ostringstream refused;
    EXPECT_EQ(App::RunBalanceSheet(options, refusedOut, refused), 2);
    EXPECT_EQ(refused.str(), "dunvarra: the last stage must not lie below the first\n");
    EXPECT_EQ(refusedOut.str(), "");

    options.sheetStages.reset();
    tables.RemoveFile("versions");
    TestSupport::LogCapture quiet;
    std::ostringstream missingOut;
    std::ostringstream missing;
    EXPECT_EQ(App::RunBalanceSheet(options, missingOut, missing), 1);
    EXPECT_EQ(missingOut.str(), "");
}

}  // namespace
