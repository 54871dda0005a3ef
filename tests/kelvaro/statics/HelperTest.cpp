/*
 * Checks how Helper loads tables from shipped resources alone, and how Parser maps names to table
 * types. In the Helper tests the resource root is a temporary directory, filled by Ship. Helper
 * reads versions.json, looks up each listed name as name_version and passes the text to the
 * parser, which records the name in _parsed. The parser must be in place before a load, so SetUp
 * calls Init. The ParserTest at the end uses a real Parser and no files.
 */
#include "kelvaro/statics/Helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Parser.h"
#include "kelvaro/statics/StageBosses.h"
#include "kelvaro/statics/UnitInfo.h"
#include "support/BuildSettingFile.h"
#include "support/LogCapture.h"
#include "support/RecordingParser.h"
#include "support/TempDirectory.h"

namespace {

using Kelvaro::Statics::DataBase;
using Kelvaro::Statics::Helper;
using Kelvaro::Statics::Parser;
using Kelvaro::Statics::StageBosses;
using Kelvaro::Statics::UnitInfo;
using TestSupport::LogCapture;
using TestSupport::RecordingParser;
using TestSupport::TempDirectory;
using TestSupport::WriteFile;

constexpr const char* UnitTable = R"([{"id": 0, "key": ""}, {"key": "Player", "MoveSpeed": 5}])";
constexpr const char* BossTable = R"([{"id": 0}, {"id": 1, "UnitId": "E_Melee_Boss"}])";

// Needs no frame loop or server, because this load has finished by the time the call returns.
class HelperTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(_dir.Path().string());
        Helper::Init(std::make_unique<RecordingParser>(_parsed));
    }
    void Ship(const std::string& name, const std::string& text) {
        WriteFile(_dir.Path() / "text" / "statics" / name, text);
    }

    TempDirectory _dir;
    std::vector<std::string> _parsed;
};

// A listed table without a resource, here "Missing", is passed over and the load still reports
// true. "NotATable" does reach the parser, since this path leaves it to the parser to judge names.
TEST_F(HelperTest, LoadsEveryListedTableAtItsVersionInListOrder) {
    Ship("versions.json", R"({"StageBosses": "2", "UnitInfo": 3, "Missing": 1, "NotATable": 1})");
    Ship("UnitInfo_3.json", UnitTable);
    Ship("UnitInfo_2.json", "[]");  // another version: never read
    // The three tables are shipped as .json, .txt and with no extension: a resource is found by
    // its name without the extension.
    Ship("StageBosses_2.txt", BossTable);
    Ship("NotATable_1", BossTable);
    LogCapture log;
    std::optional<bool> reported;
    Helper::Load([&](bool loaded) { reported = loaded; });
    // Checked straight after the call, so Load must run its callback before it returns.
    EXPECT_EQ(reported, true);
    EXPECT_EQ(_parsed, (std::vector<std::string>{"StageBosses", "UnitInfo", "NotATable"}));
    EXPECT_NE(DataBase::Get<UnitInfo>("Player"), nullptr);
    EXPECT_EQ(DataBase::Get<StageBosses>(1)->UnitId, "E_Melee_Boss");
    EXPECT_EQ(log.CountErrors(), 0);
    EXPECT_EQ(Helper::staticVersions(),
              R"({"StageBosses": "2", "UnitInfo": 3, "Missing": 1, "NotATable": 1})");
}

// Starts with no list at all, then tries an array, an unclosed object, a bare number and an empty
// text. UnitInfo_1 is present by then, so the list alone is to blame when nothing loads.
TEST_F(HelperTest, AMissingOrBrokenVersionListLoadsNothing) {
    std::optional<bool> reported;
    Helper::Load([&](bool loaded) { reported = loaded; });
    EXPECT_EQ(reported, false);
    EXPECT_EQ(Helper::staticVersions(), "");

    Ship("UnitInfo_1.json", UnitTable);
    for (const char* list : {R"(["UnitInfo"])", R"({"UnitInfo": 1)", "1", ""}) {
        Ship("versions.json", list);
        EXPECT_FALSE(Helper::LoadFromResources()) << list;
        // A rejected list must not be remembered; the versions stay empty.
        EXPECT_EQ(Helper::staticVersions(), "") << list;
    }
    EXPECT_TRUE(_parsed.empty());
    EXPECT_EQ(DataBase::Get<UnitInfo>("Player"), nullptr);
}

// Both 1.5 and "x" read as 0, so UnitInfo_0 is the resource wanted whichever of the two entries
// counts. The repeated name is parsed once, at its first place, ahead of StageBosses.
TEST_F(HelperTest, AVersionThatIsNoIntegerReadsAsZeroAndARepeatedNameKeepsItsPlace) {
    Ship("versions.json", R"({"UnitInfo": 1.5, "StageBosses": 4, "UnitInfo": "x"})");
    Ship("UnitInfo_0.json", UnitTable);
    Ship("StageBosses_4.json", BossTable);
    EXPECT_TRUE(Helper::LoadFromResources());
    EXPECT_EQ(_parsed, (std::vector<std::string>{"UnitInfo", "StageBosses"}));
}

// Version 1 must not match UnitInfo_12, although "UnitInfo_1" is the start of that name. On
// failure the output string is left as it was.
TEST_F(HelperTest, LoadDataNamesTheResourceByTableAndVersion) {
    Ship("UnitInfo_12.bytes", "twelve");
    std::string text = "unchanged";
    EXPECT_FALSE(Helper::LoadData("UnitInfo", 1, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(Helper::LoadData("UnitInfo", 12, text));
    EXPECT_EQ(text, "twelve");
}

// Reset undoes the Init done in SetUp. The list is valid, so the missing parser is what makes the
// load fail, with a single error logged.
TEST_F(HelperTest, LoadingBeforeInitReportsFalse) {
    Helper::Reset();
    Ship("versions.json", R"({"UnitInfo": 1})");
    LogCapture log;
    std::optional<bool> reported;
    Helper::Load([&](bool loaded) { reported = loaded; });
    EXPECT_EQ(reported, false);
    EXPECT_EQ(log.CountErrors(), 1);
    Helper::Load(nullptr);  // no listener is fine
}

TEST_F(HelperTest, TheServerRootComesFromTheBuildSettings) {
    TestSupport::WriteBuildSetting(_dir.Path(), "https://example.test/statics", "b42");
    EXPECT_EQ(Helper::URL(), "https://example.test/statics/b42");
}

// Pins the table names and their order, then uses the error for an empty table as a fingerprint:
// it contains the type's name, so a name wired to the wrong type would show up.
TEST(ParserTest, EachOfTheFifteenNamesReachesItsTable) {
    const std::vector<std::string_view> names(Parser::TableNames().begin(), Parser::TableNames().end());
    EXPECT_EQ(names, (std::vector<std::string_view>{
                         "BulletInfo", "EffectInfo", "GachaRateInfo", "LevelUpInfo_Summon", "Locale",
                         "PowGraphInfo", "PowSample", "RemoteConfig", "SkillInfo", "StageBosses",
                         "StageHuddleInfo", "StageInfo", "SummonInfo", "UnitInfo", "WeaponInfo"}));
    Parser parser;
    LogCapture log;
    for (std::string_view name : names) {
        EXPECT_TRUE(parser.IsStatic(name));
        parser.ParseStatic(name, "[]");  // each name logs the empty-table error of its own type
    }
    // An assertion and not an expectation, because the loop below indexes the errors by position
    // and needs one for each name.
    ASSERT_EQ(log.Errors().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(log.Errors()[i], "Static - " + std::string(names[i]) + "이 비어있습니다.");

    // Drops the fifteen errors from above, so that the final check sees only what the unknown
    // names log.
    log.Clear();
    // Near misses: nothing, wrong case, a trailing space, a leading path and an unrelated word.
    // Parsing under such a name does nothing and logs nothing.
    for (std::string_view name : {"", "unitinfo", "UnitInfo ", "../UnitInfo", "Data"}) {
        EXPECT_FALSE(parser.IsStatic(name)) << name;
        parser.ParseStatic(name, "[]");
    }
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
