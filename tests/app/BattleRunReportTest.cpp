#include "app/HeadlessRun.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "dunvarra/common/UserData.h"
#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Resources.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Dunvarra::Common::UserData;
using Engine::JsonValue;

// One run of the executable's headless mode, as a fresh process would start it.
std::string PlayHeadless(const fs::path& dataDir, bool autoBattle, std::int64_t frames) {
    Engine::FacadeReset::ResetAll();
    App::LaunchOptions options;
    options.headless = true;
    options.autoPlay = autoBattle;
    options.frames = frames;
    options.seed = 77;
    options.seedGiven = true;
    options.dataDir = dataDir.string();
    const std::string report = App::ReportJson(App::RunHeadless(options));
    Engine::FacadeReset::ResetAll();
    return report;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

class BattleRunReportTest : public testing::Test {
protected:
    TestSupport::LogCapture _log;
};

// Half a minute: the loading scene, then the battle from its first stage on.
constexpr std::int64_t Frames = 1800;
// Fifteen seconds: past the first fights, short enough to run four times.
constexpr std::int64_t ShortFrames = 900;

TEST_F(BattleRunReportTest, SameSeedAndSameSavesGiveTheSameReportByteForByte) {
    const TestSupport::TempDirectory first, second;
    const std::string fresh = PlayHeadless(first.Path(), true, ShortFrames);
    EXPECT_EQ(PlayHeadless(second.Path(), true, ShortFrames), fresh) << "two fresh installs";

    // Both folders now hold the same played saves; a second session starts from them.
    const TestSupport::TempDirectory third, fourth;
    CopyFolder(first.Path(), third.Path());
    CopyFolder(first.Path(), fourth.Path());
    const std::string resumed = PlayHeadless(third.Path(), true, ShortFrames);
    EXPECT_EQ(PlayHeadless(fourth.Path(), true, ShortFrames), resumed) << "two runs from the same saves";
    EXPECT_NE(resumed, fresh) << "the second session goes on from where the first stopped";
}

TEST_F(BattleRunReportTest, ReportsTheBattleAndLeavesTheSixSaveFilesOfAFreshInstall) {
    const TestSupport::TempDirectory data;
    const std::optional<JsonValue> report = JsonValue::Parse(PlayHeadless(data.Path(), true, Frames));
    ASSERT_TRUE(report);
    const JsonValue* battle = report->Find("battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->Is(JsonValue::Kind::Object)) << "the run reached the battle";
    for (const char* key :
         {"stage", "farthestStage", "phase", "kills", "deaths", "timeOuts", "bossesBeaten", "goldEarned",
          "gold", "level", "weaponsOwned", "livingEnemies", "livingAllies", "pooledActive", "pooledTotal"})
        EXPECT_NE(battle->Find(key), nullptr) << key;
    EXPECT_GE(std::stoi(battle->Find("farthestStage")->Text()), 2) << "auto battle clears the first stage";
    EXPECT_GE(std::stoi(battle->Find("kills")->Text()), 2);
    EXPECT_GT(std::stoi(battle->Find("pooledTotal")->Text()),
              std::stoi(battle->Find("pooledActive")->Text()));

    Engine::Application::SetPersistentDataPath(data.Path().string());
    for (const auto type : UserData::AllTypes) {
        const std::string file = "ud_" + std::string(UserData::SectionName(type));
        EXPECT_TRUE(
            fs::exists(Kelvaro::Core::FileSaveUtil::PathOf(file, Kelvaro::Core::FileSaveUtil::Encoded)))
            << file;
    }
    UserData::Init();
    EXPECT_TRUE(UserData::Battle().IsAutoBattle()) << "--auto went through the saved switch";
}

TEST_F(BattleRunReportTest, ARunThatNeverReachesTheBattleReportsNoBattle) {
    const TestSupport::TempDirectory data;
    const std::optional<JsonValue> report = JsonValue::Parse(PlayHeadless(data.Path(), false, 10));
    ASSERT_TRUE(report);
    ASSERT_NE(report->Find("battle"), nullptr);
    EXPECT_TRUE(report->Find("battle")->Is(JsonValue::Kind::Null));
}

}  // namespace

// A save whose first weapon slot holds `weaponId`, as a player who equipped it would leave it.
void EquipInSave(const fs::path& dataDir, const std::string& weaponId) {
    Engine::FacadeReset::ResetAll();
    Engine::Resources::SetRoot(DUNVARRA_SOURCE_DIR "/data");
    Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
    Kelvaro::Statics::Helper::Load(nullptr);
    Kelvaro::Statics::DataBase::SetInitialized();
    Engine::Application::SetPersistentDataPath(dataDir.string());
    UserData::Init();
    UserData::AddWeaponCard(weaponId, 1);
    UserData::EquipWeaponAt(0, weaponId);
    UserData::SaveAll();
}

class AutoRunWithEachWeaponTest : public BattleRunReportTest,
                                  public testing::WithParamInterface<const char*> {};

// The executable's own auto battle, read from its report: each kind of weapon is enough to clear
// the first stage from a fresh start.
TEST_P(AutoRunWithEachWeaponTest, ClearsTheFirstStage) {
    const TestSupport::TempDirectory data;
    EquipInSave(data.Path(), GetParam());
    const std::optional<JsonValue> report = JsonValue::Parse(PlayHeadless(data.Path(), true, Frames));
    ASSERT_TRUE(report);
    const JsonValue* battle = report->Find("battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->Is(JsonValue::Kind::Object)) << "the run reached the battle";
    EXPECT_GE(std::stoi(battle->Find("farthestStage")->Text()), 2);

    Engine::Application::SetPersistentDataPath(data.Path().string());
    UserData::Init();
    // The run kept the save's card. It need not stay equipped: picking up the first stages'
    // clearing drops equips them in the first slot and pushes the played weapon on.
    EXPECT_TRUE(UserData::GetWeaponOwnInfo(GetParam())) << "the run played the saved weapon";
}

INSTANTIATE_TEST_SUITE_P(EachType, AutoRunWithEachWeaponTest,
                         testing::Values("W_N_RV", "W_N_SG", "W_N_AR", "W_N_SM", "W_N_MG", "W_N_RF",
                                         "W_N_DB"));
