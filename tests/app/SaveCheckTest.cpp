/*
 * Checks the report on a saved game: JSON with a state for each section, and one verdict for the
 * whole save. The tests play a small save, some then damage chosen section files, and the report
 * has to name the damage and the values that would be loaded. The last test does the same through
 * the executable and its exit status. Damage has to follow Play(), which writes the section files
 * itself.
 */
#include "app/SaveCheck.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "engine/io/JsonWriter.h"
#include "kelvaro/core/ExtensionMethod.h"
#include "support/ProgressFixture.h"

namespace {

namespace fs = std::filesystem;
using Dunvarra::Common::UserData;
using Engine::JsonValue;

// Every file and folder under `root` with its size and modification time.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const fs::path& root) {
    // The map sorts by path, so two snapshots compare equal whatever order the directory is walked
    // in. Folders count as size 0, but their modification time still shows an entry added or
    // removed.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        entries[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                          entry.last_write_time()};
    return entries;
}

class SaveCheckTest : public TestSupport::ProgressFixture {
protected:
    // A played save: some gold, level 16, a second weapon, a generation of Battle in the backups.
    void Play() {
        UserData::Init();
        // The amount has 30 digits, far beyond 64 bits, so any rounding on the way to the report
        // would show.
        UserData::Currency().SetGold(Engine::BigInt::Parse("123456789012345678901234567890").value());
        // The report test expects level 16 with 50 left over from this: 15 level-ups from level 1
        // used 1500.
        UserData::AddExp(1550);
        UserData::AddWeaponCard("W_S_SG", 2);
        UserData::Battle().SetStage(4);
        UserData::SaveAll();
        // This must come after SaveAll(): saving stage 5 over stage 4 turns the stage 4 file into
        // the backup that the damage tests expect to get back.
        UserData::Battle().SetStage(5);
        UserData::Save(Type::Battle);
    }

    // The reference points into `report`, so the parsed JSON must outlive it.
    static const JsonValue& Section(const JsonValue& report, UserData::E_UserDataType type) {
        return *report.Find("sections")->Find(UserData::SectionName(type));
    }
};

TEST_F(SaveCheckTest, ReportsEverySectionWithItsValuesAndWritesNothing) {
    Play();
    const auto before = Snapshot(_saves.Path());
    const App::SaveCheckReport report = App::CheckSave(_saves.Path());
    EXPECT_EQ(Snapshot(_saves.Path()), before);

    EXPECT_TRUE(report.sound);
    const auto json = JsonValue::Parse(report.json);
    ASSERT_TRUE(json) << report.json;
    for (const UserData::E_UserDataType type : UserData::AllTypes)
        EXPECT_EQ(Section(*json, type).Find("state")->Text(), "ok") << UserData::SectionName(type);
    const JsonValue currency = Section(*json, Type::Currency);
    EXPECT_EQ(currency.Find("file")->Text(), "dQBkAF8AQwB1AHIAcgBlAG4AYwB5AA==");
    Engine::JsonWriter writer;
    currency.Find("values")->WriteTo(writer);
    EXPECT_EQ(
        writer.Text(),
        R"({"Gem":"0","Gold":"123456789012345678901234567890","Exp_Acc":"1550","Exp":"50","Level":16})");
    const JsonValue& weapons = *Section(*json, Type::Weapon).Find("values")->Find("OwnList");
    // Play() added one weapon, so a new save already owns another, and the added one stands at
    // index 1.
    ASSERT_EQ(weapons.Items().size(), 2u);
    EXPECT_EQ(weapons.Items()[1].Find("Id")->Text(), "W_S_SG");
    EXPECT_EQ(weapons.Items()[1].Find("Rarity")->Text(), "1");
    EXPECT_EQ(Section(*json, Type::Battle).Find("values")->Find("Stage")->Text(), "5");
}

TEST_F(SaveCheckTest, DamagedSectionsAreReportedWithTheBackupThatWouldBeLoaded) {
    Play();
    // Three kinds of damage: text that does not decode, an array in place of an object, and no
    // file at all. Battle is expected to fall back to the stage 4 copy, while Option has no values
    // to show.
    TestSupport::WriteFile(PathOf(Type::Battle), "not base64");
    Store(Type::Option, "[]");
    Engine::Files::Delete(PathOf(Type::Upgrade));
    const auto before = Snapshot(_saves.Path());
    const App::SaveCheckReport report = App::CheckSave(_saves.Path());
    EXPECT_EQ(Snapshot(_saves.Path()), before);

    EXPECT_FALSE(report.sound);
    const auto json = JsonValue::Parse(report.json);
    ASSERT_TRUE(json) << report.json;
    const JsonValue battle = Section(*json, Type::Battle);
    EXPECT_EQ(battle.Find("state")->Text(), "restored-from-backup");
    EXPECT_EQ(battle.Find("backup")->Text(), "dQBkAF8AQgBhAHQAdABsAGUA.1");
    EXPECT_EQ(battle.Find("values")->Find("Stage")->Text(), "4");
    EXPECT_EQ(Section(*json, Type::Option).Find("state")->Text(), "damaged");
    EXPECT_TRUE(Section(*json, Type::Option).Find("values")->Is(JsonValue::Kind::Null));
    EXPECT_EQ(Section(*json, Type::Upgrade).Find("state")->Text(), "missing");
    EXPECT_EQ(Section(*json, Type::Currency).Find("state")->Text(), "ok");
    EXPECT_FALSE(json->Find("sound")->BoolValue());
}

TEST_F(SaveCheckTest, AFileThatDecodesButNoLongerMatchesItsRecordIsReported) {
    using Kelvaro::Core::ExtensionMethod::EncodeToBase64;
    Play();
    // Both texts decode to well-formed JSON, so only the comparison with the recorded digest can
    // tell that the files changed. Stage 9 must not appear as the value: the report gives stage 4
    // from the backup.
    TestSupport::WriteFile(PathOf(Type::Battle), EncodeToBase64(R"({"Stage":9})"));
    TestSupport::WriteFile(PathOf(Type::Currency), EncodeToBase64(R"({"Gex":1})"));
    const App::SaveCheckReport report = App::CheckSave(_saves.Path());
    EXPECT_FALSE(report.sound);
    const auto json = JsonValue::Parse(report.json);
    ASSERT_TRUE(json) << report.json;
    const JsonValue battle = Section(*json, Type::Battle);
    EXPECT_EQ(battle.Find("state")->Text(), "digest-mismatch");
    EXPECT_EQ(battle.Find("backup")->Text(), "dQBkAF8AQgBhAHQAdABsAGUA.1");
    EXPECT_EQ(battle.Find("values")->Find("Stage")->Text(), "4") << "what the recovery would load";
    const JsonValue currency = Section(*json, Type::Currency);
    EXPECT_EQ(currency.Find("state")->Text(), "digest-mismatch");
    EXPECT_TRUE(currency.Find("values")->Is(JsonValue::Kind::Null)) << "no backup: a new section";
}

TEST(SaveCheckOptionTest, TheFlagIsReadWithTheDataFolder) {
    const auto parsed = App::ParseLaunchOptions({"--check-save", "--data-dir", "/tmp/saves"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.checkSave);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/saves");
    EXPECT_FALSE(App::ParseLaunchOptions({}).options.checkSave);
}

// The flag as a user runs it: a separate process, one line of JSON, the exit status.
TEST_F(SaveCheckTest, TheExecutableExitsWithOneWhenASectionIsDamaged) {
    Play();
    // The test program lies in a subfolder of the build folder, so two levels up and then src/
    // leads to the game. The /proc link exists on Linux only.
    const fs::path executable =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "dunvarra";
    ASSERT_TRUE(fs::exists(executable)) << executable;
    const auto run = [&](std::string& output) {
        // Standard error is dropped so that the output holds the JSON alone. The quotes keep paths
        // with spaces in one piece.
        const std::string command =
            fmt::format("'{}' --check-save --data-dir '{}' --resources '{}' 2>/dev/null", executable.string(),
                        _saves.Path().string(), _tables.Path().string());
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        output.clear();
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        const int status = ::pclose(pipe);
        // pclose gives a wait status, not the exit code: an exit with 1 arrives as 256 on Linux. A
        // process ended by a signal becomes -1, which matches neither expected value.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string output;
    EXPECT_EQ(run(output), 0);
    // Without this check an empty output would pass the next one: find gives npos, and size() - 1
    // wraps around to the same number.
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.find('\n'), output.size() - 1);
    EXPECT_NE(output.find(R"("Level":16)"), std::string::npos) << output;

    TestSupport::WriteFile(PathOf(Type::Summon), "");
    // A section that can be restored still counts as damage for the exit status.
    EXPECT_EQ(run(output), 1);
    EXPECT_NE(output.find(R"("Summon":{"state":"restored-from-backup")"), std::string::npos) << output;
}

}  // namespace
