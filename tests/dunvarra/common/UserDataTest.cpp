/*
 * Checks how the player's six data sections travel to disk and back, using real files. A typical
 * test sets values through a section, saves, then damages, deletes or plants files, calls Restart
 * to drop what is held in memory, and reads the section again through Init or simply by its first
 * access. Sections, change events and the injected write fault are static state, so tests that
 * loop over damage cases take a new save folder and restart for each case. The recurring rule is
 * that a damaged save is moved aside, not overwritten, and the newest good backup takes its place.
 */
#include "dunvarra/common/UserData.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "kelvaro/core/ExtensionMethod.h"
#include "kelvaro/core/SaveDigest.h"
#include "support/ProgressFixture.h"

namespace {

namespace fs = std::filesystem;
using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Engine::Files;
using Kelvaro::Core::SaveDigest;
using Kelvaro::Core::SaveGenerations;

// The summon section of a new player: four empty slots and six level 1 cards. The comparisons are
// made on the exact text, so key order and card order count as much as the values.
const std::string FreshSummons =
    R"({"EquipList":["","","",""],"OwnList":[{"Id":"A_N_IceMage","Level":1,"Count":1,"Rarity":0},)"
    R"({"Id":"A_N_Nightmare","Level":1,"Count":1,"Rarity":0},{"Id":"A_N_Death","Level":1,"Count":1,"Rarity":0},)"
    R"({"Id":"A_N_Icicle","Level":1,"Count":1,"Rarity":0},{"Id":"A_N_AngelMage","Level":1,"Count":1,"Rarity":0},)"
    R"({"Id":"A_S_Death","Level":1,"Count":1,"Rarity":1}]})";

// The six files of a fresh install after the first save of everything, decoded.
const std::pair<UserData::E_UserDataType, std::string> FreshFiles[] = {
    {UserData::E_UserDataType::Currency, R"({"Gem":0,"Gold":0,"Exp_Acc":0,"Exp":0,"Level":1})"},
    {UserData::E_UserDataType::Battle,
     R"({"Stage":1,"IsBossStage":false,"Stage_Farthest":1,"IsAutoBattle":false,"OnBoardingProgress":0,"LastSeen":1800000000})"},
    // The starting weapon's power update reads every upgrade level, which fills the list.
    {UserData::E_UserDataType::Upgrade, R"({"StatLevels":[1,1,1,1,1,1]})"},
    {UserData::E_UserDataType::Weapon,
     R"({"EquipList":["W_N_RV",""],"OwnList":[{"Id":"W_N_RV","Level":1,"Count":1,"Rarity":0}]})"},
    {UserData::E_UserDataType::Summon, FreshSummons},
    {UserData::E_UserDataType::Option, R"({"Haptic":true,"Sound":true})"},
};

// Runs a command and returns what it printed to standard output. The exit status is dropped, so a
// failing command shows up just as missing or wrong text in the caller's comparison.
std::string RunShell(const std::string& command) {
    // The pipe is closed by pclose on every way out, which also waits for the command to end. When
    // popen fails the pointer is null, and unique_ptr then skips the deleter.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    char buffer[4096];
    // The pipe is tested before fread, so a failed popen gives an empty string instead of a read
    // from null. A short read is appended by its real length n; the loop ends at the first read of
    // 0 bytes.
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, n);
    return output;
}

class UserDataTest : public TestSupport::ProgressFixture {};

TEST_F(UserDataTest, AFreshInstallWritesTheSixFilesWithTheDefaults) {
    // Init alone writes the two card sections, because adding a starting card saves its section at
    // once. Currency has no file until SaveAll.
    UserData::Init();
    EXPECT_TRUE(UserData::Initialized());
    // The card sections were saved as their cards were added; the others wait for their first save.
    EXPECT_EQ(Stored(Type::Weapon), FreshFiles[3].second);
    EXPECT_EQ(Stored(Type::Summon), FreshSummons);
    EXPECT_FALSE(Files::Exists(PathOf(Type::Currency)));

    UserData::SaveAll();
    std::vector<std::string> files;
    // Digest records lie beside the saves and are filtered out by their extension. The vectors are
    // compared in order, so the test also relies on ListDirectory returning the names in ascending
    // byte order.
    for (const std::string& name : Files::ListDirectory(_saves.Path()))
        if (Files::Exists(_saves.Path() / name) && !name.ends_with(SaveDigest::Extension))
            files.push_back(name);
    EXPECT_EQ(files, (std::vector<std::string>{"dQBkAF8AQgBhAHQAdABsAGUA", "dQBkAF8AQwB1AHIAcgBlAG4AYwB5AA==",
                                               "dQBkAF8ATwBwAHQAaQBvAG4A", "dQBkAF8AUwB1AG0AbQBvAG4A",
                                               "dQBkAF8AVQBwAGcAcgBhAGQAZQA=", "dQBkAF8AVwBlAGEAcABvAG4A"}));
    for (const auto& [type, json] : FreshFiles)
        EXPECT_EQ(Stored(type), json) << UserData::SectionName(type);
    EXPECT_TRUE(_log.Errors().empty()) << _log.Errors().front();
}

TEST_F(UserDataTest, TheFilesDecodeWithTheSystemsOwnTools) {
    UserData::Init();
    // Thirty digits do not fit in 64 bits. The amount must reach the file as a bare JSON number
    // with every digit intact, which a detour through a floating point type would lose.
    UserData::Currency().SetGold(BigInt::Parse("123456789012345678901234567890").value());
    UserData::SaveAll();
    // The pairs are copied, not bound by reference: the currency text is replaced in the copy
    // below, while FreshFiles is const and shared with the test above.
    for (auto [type, json] : FreshFiles) {
        if (type == Type::Currency)
            json = R"({"Gem":0,"Gold":123456789012345678901234567890,"Exp_Acc":0,"Exp":0,"Level":1})";
        // A save is Base64 over UTF-16LE text, so base64 followed by iconv must give the JSON back
        // without any help from the game's own decoder.
        const std::string decoded =
            RunShell(fmt::format("base64 -d '{}' | iconv -f UTF-16LE -t UTF-8", PathOf(type)));
        EXPECT_EQ(decoded, json) << UserData::SectionName(type);
        // The digest record is what the system's tool computes for the file.
        const std::string digest = RunShell(fmt::format("sha256sum '{}'", PathOf(type))).substr(0, 64);
        // The record holds the 64 hex digits of the file's SHA-256 and a newline. sha256sum prints
        // the file name after the digits, hence the cut to 64 characters.
        EXPECT_EQ(Files::ReadAllText(SaveDigest::PathOf(PathOf(type))), digest + "\n");
    }
}

TEST_F(UserDataTest, LoadingRunsTheSettersWithTheirEventsAndRules) {
    std::vector<std::string> events;
    // Builds one listener per name. The returned lambda copies the name pointer, since the
    // parameter is gone when record returns, but refers to the one shared list, so the order
    // across different events is kept.
    const auto record = [&](const char* name) {
        return [&events, name](const BigInt& value) { events.push_back(fmt::format("{}={}", name, value)); };
    };
    UserData::OnChangedGemEvent().AddListener(record("gem"));
    UserData::OnChangedGoldEvent().AddListener(record("gold"));
    UserData::OnChangedExpEvent().AddListener(record("exp"));
    UserData::OnChangedLevelEvent().AddListener(
        [&](int level) { events.push_back(fmt::format("level={}", level)); });
    std::vector<bool> sound;
    Dunvarra::Common::UserData_Option::SetSoundApplier([&](bool on) { sound.push_back(on); });
    // "Level" and "Exp" disagree with "Exp_Acc"; a negative gold is clamped; unknown keys are ignored.
    const std::string stored =
        R"({"Level":99,"Gold":-3,"Exp_Acc":1550,"Gem":98765432109876543210,"Exp":7,"New":[1]})";
    // The section is stored before Init, with its keys in another order than the one the game
    // writes. The events expected below follow the order in the file: gold, then experience with
    // the level it brings, then gems.
    Store(Type::Currency, stored);
    Store(Type::Option, R"({"Sound":false})");
    // Farthest stage is absent here and the boss flag is wrong for stage 7. Loading through the
    // setter repairs both: the farthest stage rises to 7 and the flag becomes false.
    Store(Type::Battle, R"({"Stage":7,"IsBossStage":true})");

    UserData::Init();
    // The gold of -3 arrives as 0. The accumulated experience of 1550 yields level 16 with 50 left
    // over, so the stored level 99 and the stored rest of 7 have no effect and raise no events of
    // their own.
    EXPECT_EQ(events,
              (std::vector<std::string>{"gold=0", "exp=1550", "level=16", "gem=98765432109876543210"}));
    EXPECT_EQ(UserData::Currency().Level(), 16);
    EXPECT_EQ(UserData::Currency().Exp(), 50);
    EXPECT_EQ(sound, std::vector<bool>{false});
    EXPECT_TRUE(UserData::Option().Haptic());
    EXPECT_EQ(UserData::Battle().Stage_Farthest(), 7);
    EXPECT_FALSE(UserData::Battle().IsBossStage());
    EXPECT_EQ(Stored(Type::Currency), stored);  // loading writes nothing
    // An explicit save writes the corrected state: gold 0, rest 50, level 16, keys in the game's
    // order, and the unknown key "New" is gone.
    UserData::Save(Type::Currency);
    EXPECT_EQ(Stored(Type::Currency),
              R"({"Gem":98765432109876543210,"Gold":0,"Exp_Acc":1550,"Exp":50,"Level":16})");
}

TEST_F(UserDataTest, WithLogOnEveryLoadAndSaveIsLoggedWithItsJson) {
    UserData::SetLOG(true);
    UserData::Battle().SetStage(2);
    // Setting up the section may log as well, so the log is emptied here; the comparison below
    // then covers exactly one save and one load.
    _log.Clear();
    UserData::Save(Type::Battle);
    UserData::Load(Type::Battle);
    const std::string json =
        R"({"Stage":2,"IsBossStage":false,"Stage_Farthest":2,"IsAutoBattle":false,"OnBoardingProgress":0,"LastSeen":1800000000})";
    EXPECT_EQ(_log.Others(), (std::vector<std::string>{"<color=#2ACF46>[Saved]</color> Battle :" + json,
                                                       "<color=#5094C6>[Loaded]</color> Battle :" + json}));
}

TEST_F(UserDataTest, SectionRulesHold) {
    auto& currency = UserData::Currency();
    std::vector<std::string> gold;
    UserData::OnChangedGoldEvent().AddListener(
        [&](const BigInt& value) { gold.push_back(value.ToString()); });
    // The clamp comes before the event, so listeners get 0 and never see -5, and they are called
    // once.
    currency.SetGold(-5);
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_EQ(gold, std::vector<std::string>{"0"});

    // Exactly 1000 is still level 10, although 1550 gives level 16 in the loading test: the level
    // changes above the hundred, not on it.
    currency.SetExp_Acc(1000);
    EXPECT_EQ(currency.Level(), 10);
    _log.Clear();
    currency.SetExp_Acc(200);  // stored, logged; the level stays
    EXPECT_EQ(currency.Exp_Acc(), 200);
    EXPECT_EQ(currency.Level(), 10);
    // The Korean message says that the new experience is smaller than the existing one and ends
    // with the value being assigned, here 200.
    EXPECT_TRUE(_log.Contains("!! 새로 적용하려는 exp가 기존 exp 보다 작습니다!! : 200 대입"));

    auto& battle = UserData::Battle();
    // Going back from stage 10 to 3 must not lower the farthest stage. Stage 5 is then a boss
    // stage, a flag that SetStage works out for itself.
    battle.SetStage(10);
    battle.SetStage(3);
    EXPECT_EQ(battle.Stage_Farthest(), 10);
    battle.SetStage(5);
    EXPECT_TRUE(battle.IsBossStage());

    // A section object made by hand, outside the shared ones. After a single read of one category,
    // the level list holds all six entries at 1.
    Dunvarra::Common::UserData_Upgrade upgrade;
    EXPECT_EQ(upgrade.GetLevel(E_UpgradeCategory::CritDmg), 1);
    EXPECT_EQ(upgrade.StatLevels(), std::vector<int>(6, 1));
}

// A new player has two weapon slots, but a stored empty slot list is taken as it is and not
// padded. Cards are matched by Id: the known one gets its missing rarity from the table, while the
// unknown one keeps the stored values because nothing else can supply them.
TEST_F(UserDataTest, AStoredSlotListKeepsItsLengthAndUnknownCardsAreKept) {
    Store(
        Type::Weapon,
        R"({"EquipList":[],"OwnList":[{"Id":"W_N_RV","Level":3,"Count":2},{"Rarity":4,"Id":"W_GONE","Count":9}]})");
    UserData::Init();
    EXPECT_TRUE(UserData::Weapon().EquipList().empty());
    // Has to stop the test on a mismatch, since the next lines index both entries.
    ASSERT_EQ(UserData::Weapon().OwnList().size(), 2u);
    EXPECT_EQ(UserData::Weapon().OwnList()[0].Rarity, 0);  // from the table: the file has none
    const auto& gone = UserData::Weapon().OwnList()[1];
    EXPECT_EQ(gone.Id, "W_GONE");
    EXPECT_EQ(gone.Rarity, 4);
    EXPECT_EQ(gone.Count, 9);
    EXPECT_TRUE(_log.Contains("Saves: the card 'W_GONE' is not in the tables; kept with rarity 4 as stored"));
}

TEST_F(UserDataTest, ASectionReachedEarlyIsReadFromItsFileNotMadeAnew) {
    // The weapon section is made anew, and its power update reaches the summon section before
    // the summon section's turn to load: that must read the summon file, not overwrite it.
    const std::string summons =
        R"({"EquipList":["A_N_Death","","",""],"OwnList":[{"Id":"A_N_Death","Level":4,"Count":0,"Rarity":0}]})";
    // One card instead of the six of a new player, so a section made anew would show in the size
    // as well as in the file text. The card's count of 0 is valid: it is still owned.
    Store(Type::Summon, summons);
    UserData::Init();
    EXPECT_EQ(Stored(Type::Summon), summons);
    EXPECT_EQ(UserData::Summon().OwnList().size(), 1u);
}

TEST_F(UserDataTest, ListenersThatReachForTheSectionDuringItsLoadFindIt) {
    Store(Type::Currency, R"({"Gold":40})");
    std::vector<std::string> seen;
    // The listener asks for the section while that section is still loading. It must get the
    // object being filled, not set off a second load, and the setter must have stored 40 before it
    // raises the event. A single entry in the list shows that the event came once.
    UserData::OnChangedGoldEvent().AddListener(
        [&](const BigInt&) { seen.push_back(UserData::Currency().Gold().ToString()); });
    UserData::Init();
    EXPECT_EQ(seen, std::vector<std::string>{"40"});
}

// ---- nothing lost ----

struct DamagedCase {
    // Shown in the trace of a failing case.
    const char* what;
    std::string fileText;  // exactly as on disk
};

// The cases go through the layers of a save from the outside in: the Base64, the JSON syntax, the
// type and range of a value, the type of the root, and text after the root. 4294967296 is 2 to the
// power of 32, which would turn into 0 if it were cut to 32 bits. In the last case a parser that
// stops after the first object would notice nothing.
std::vector<DamagedCase> DamagedCases() {
    using Kelvaro::Core::ExtensionMethod::EncodeToBase64;
    return {
        {"not Base64", "@@ not base64 @@"},
        {"an empty file", ""},
        {"Base64 of something that is not JSON", EncodeToBase64(R"({"Stage":4,)")},
        {"JSON of the wrong shape", EncodeToBase64(R"({"Stage":"4"})")},
        {"an integer beyond 32 bits", EncodeToBase64(R"({"Stage":4294967296})")},
        {"a JSON array", EncodeToBase64("[1,2]")},
        {"a second value after the object", EncodeToBase64(R"({"Stage":4}{})")},
    };
}

TEST_F(UserDataTest, ADamagedFileIsMovedAsideAndTheNewestGoodBackupIsLoaded) {
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDirectory saves;
        // A new folder and a restart per case, so that neither backups nor ".damaged-1" files of
        // the previous case take part in this one.
        Engine::Application::SetPersistentDataPath(saves.Path().string());
        Restart();
        // A save turns the file it replaces into a backup. After stages 2, 3 and 4 the file holds
        // 4 and the newest backup holds 3.
        for (int stage : {2, 3, 4}) {
            UserData::Battle().SetStage(stage);
            UserData::Save(Type::Battle);
        }
        TestSupport::WriteFile(PathOf(Type::Battle), c.fileText);
        Restart();
        // Restart does not load the section; the first Battle() call below does. Clearing the log
        // between the two therefore keeps the restore message.
        _log.Clear();

        EXPECT_EQ(UserData::Battle().Stage(), 3);  // the generation before the damaged one
        // The damaged bytes are kept unchanged under a new name, so nothing the player had is
        // thrown away.
        EXPECT_EQ(Files::ReadAllText(PathOf(Type::Battle) + ".damaged-1"), c.fileText);
        // The restored state is back in the main file straight after loading, with no call to
        // Save.
        EXPECT_EQ(
            Stored(Type::Battle),
            R"({"Stage":3,"IsBossStage":false,"Stage_Farthest":3,"IsAutoBattle":false,"OnBoardingProgress":0,"LastSeen":1800000000})");
        EXPECT_TRUE(_log.Contains("Saves: the Battle section was restored from the backup"));
    }
}

TEST_F(UserDataTest, WithNoGoodBackupADamagedSectionStartsAnewAndSaysSo) {
    using Kelvaro::Core::ExtensionMethod::EncodeToBase64;
    UserData::Battle().SetStage(2);
    UserData::Save(Type::Battle);
    UserData::Battle().SetStage(3);
    UserData::Save(Type::Battle);
    const auto backups =
        SaveGenerations::Generations(SaveGenerations::BackupFolder(), FileName(Type::Battle));
    // Two saves leave one backup, the file with stage 2. Spoiling that one and the main file
    // leaves nothing to restore from.
    ASSERT_EQ(backups.size(), 1u);
    // This backup decodes and is valid JSON, but its root is an array, so it cannot serve as a
    // section.
    TestSupport::WriteFile(backups[0], EncodeToBase64("[]"));
    TestSupport::WriteFile(PathOf(Type::Battle), "garbage");
    Restart();

    // Stage 1 is the default of a new section.
    EXPECT_EQ(UserData::Battle().Stage(), 1);
    EXPECT_TRUE(_log.Contains("Saves: the Battle section has no good backup; it starts anew"));
    EXPECT_EQ(Files::ReadAllText(PathOf(Type::Battle) + ".damaged-1"), "garbage");
    EXPECT_EQ(Files::ReadAllText(backups[0]), EncodeToBase64("[]"));  // a bad backup is left as it is
}

TEST_F(UserDataTest, ALostFileComesBackFromItsBackup) {
    UserData::Battle().SetStage(6);
    UserData::Save(Type::Battle);
    UserData::Battle().SetStage(7);
    UserData::Save(Type::Battle);
    // A missing file with a backup is not treated as a new player. The last save, stage 7, is lost
    // with the file, and the section returns with stage 6 from the generation before it.
    Files::Delete(PathOf(Type::Battle));
    Restart();
    EXPECT_EQ(UserData::Battle().Stage(), 6);
    EXPECT_TRUE(Files::Exists(PathOf(Type::Battle)));
}

// A write that fails after any of its steps leaves either the old state or the new one on disk.
TEST_F(UserDataTest, EveryCrashPointLoadsTheOldStateOrTheNewOne) {
    struct CrashPoint {
        Engine::AtomicWriteStep step;
        // The rename puts the new content in place. A failure up to and including that step leaves
        // the old file, while the directory flush comes after it, so by then the new state is
        // already visible.
        bool newStateLands;
    };
    const CrashPoint points[] = {
        {Engine::AtomicWriteStep::Create, false},        {Engine::AtomicWriteStep::Write, false},
        {Engine::AtomicWriteStep::Flush, false},         {Engine::AtomicWriteStep::Rename, false},
        {Engine::AtomicWriteStep::DirectoryFlush, true},
    };
    for (const CrashPoint& point : points) {
        SCOPED_TRACE(static_cast<int>(point.step));
        TestSupport::TempDirectory saves;
        Engine::Application::SetPersistentDataPath(saves.Path().string());
        Restart();
        UserData::Init();
        // The old state: stage 3, the one starting weapon and six summon cards, all on disk before
        // the fault is set.
        UserData::Battle().SetStage(3);
        UserData::SaveAll();

        // The fault stays set until it is cleared, so it hits both the battle save and the save
        // that AddWeaponCard makes by itself.
        Files::SetWriteFaultForTesting(point.step);
        UserData::Battle().SetStage(4);
        UserData::Save(Type::Battle);
        UserData::AddWeaponCard("W_S_SG", 1);
        // Cleared before the restart, because loading may have to write too, for example to
        // restore a file.
        Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
        Restart();

        EXPECT_EQ(UserData::Battle().Stage(), point.newStateLands ? 4 : 3);
        // The starting weapon plus the added one makes 2 if the write landed. The summon section
        // was not touched and must keep its six cards at every crash point.
        EXPECT_EQ(UserData::Weapon().OwnList().size(), point.newStateLands ? 2u : 1u);
        EXPECT_EQ(UserData::Summon().OwnList().size(), 6u);
        // A failed write must also clean up after itself: no temporary may stay in the save
        // folder.
        for (const std::string& name : Files::ListDirectory(saves.Path()))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
}

TEST_F(UserDataTest, AHalfWrittenTemporaryLeftByARealCrashIsIgnored) {
    UserData::Battle().SetStage(5);
    UserData::Save(Type::Battle);
    const std::string full = Kelvaro::Core::ExtensionMethod::EncodeToBase64(R"({"Stage":6})");
    // The name has the form of the game's temporaries: a dot, the save's name, ".tmp-", a process
    // id and a number. Loading goes by the exact save name, so the half text beside it is not
    // read.
    TestSupport::WriteFile(_saves.Path() / ".dQBkAF8AQgBhAHQAdABsAGUA.tmp-99-1",
                           full.substr(0, full.size() / 2));
    Restart();
    EXPECT_EQ(UserData::Battle().Stage(), 5);
}

// A changed Base64 character can still decode, to JSON with a renamed key: only the digest record
// tells such a file from the one that was saved.
TEST_F(UserDataTest, DamageThatStillDecodesIsCaughtByTheDigestRecord) {
    using Kelvaro::Core::ExtensionMethod::EncodeToBase64;
    // "Gex" stands where "Gem" should be. This is valid JSON with an unknown key, which loading
    // ignores, so without the digest check the gems would silently become 0.
    const std::string renamedKey = EncodeToBase64(R"({"Gex":7,"Gold":0,"Exp_Acc":0})");
    struct Case {
        const char* what;
        bool keepRecord;          // false: the player removed the record to edit the file on purpose
        bool damageNewestBackup;  // the newest generation does not match its own record either
        int gem;                  // what the next start loads
        // Errors logged while loading. A spoiled backup that is passed over adds none, so the
        // first two cases both expect 2.
        int errors;
    };
    const Case cases[] = {
        {"the record no longer matches", true, false, 2, 2},
        {"the newest backup is damaged too", true, true, 1, 2},
        {"no record: the file loads as it is", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDirectory saves;
        Engine::Application::SetPersistentDataPath(saves.Path().string());
        Restart();
        // Leaves 3 gems in the file, 2 in the newest backup and 1 in the older one. The amount
        // loaded thus tells which of them was used.
        for (int gem : {1, 2, 3}) {
            UserData::Currency().SetGem(gem);
            UserData::Save(Type::Currency);
        }
        TestSupport::WriteFile(PathOf(Type::Currency), renamedKey);
        if (!c.keepRecord) Files::Delete(SaveDigest::PathOf(PathOf(Type::Currency)));
        const auto backups =
            SaveGenerations::Generations(SaveGenerations::BackupFolder(), FileName(Type::Currency));
        ASSERT_EQ(backups.size(), 2u);
        // Generations lists the newest first. The text decodes well but does not match that
        // backup's record; a result of 9 would mean the backup was taken unchecked, while 1 means
        // the search went on to the older one.
        if (c.damageNewestBackup) TestSupport::WriteFile(backups[0], EncodeToBase64(R"({"Gem":9})"));
        Restart();
        _log.Clear();

        EXPECT_EQ(UserData::Currency().Gem(), BigInt(c.gem));
        EXPECT_EQ(_log.CountErrors(), c.errors);
        // Without a record the file was accepted, so nothing was moved aside or restored and the
        // checks below do not apply.
        if (!c.keepRecord) continue;
        EXPECT_TRUE(_log.Contains("does not match its digest record"));
        EXPECT_EQ(Files::ReadAllText(PathOf(Type::Currency) + ".damaged-1"), renamedKey);
        // The old record moves along with the damaged file; left in place, it would not match the
        // restored one.
        EXPECT_TRUE(
            Files::Exists(PathOf(Type::Currency) + ".damaged-1" + std::string(SaveDigest::Extension)));
        const auto loaded = Files::ReadAllText(PathOf(Type::Currency));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(SaveDigest::Verify(PathOf(Type::Currency), *loaded), SaveDigest::Check::Matches)
            << "the restored file has its record";
    }
}

// The fault injector refuses every write and logs each refusal, which counts the save files tried.
TEST_F(UserDataTest, SavingWhatDidNotChangeWritesNothing) {
    UserData::Init();
    UserData::SaveAll();
    // Returns how many save files SaveAll tries to write. The fault stops each write at its first
    // step, so the files on disk stay as they are and the count can be repeated.
    const auto refusedWrites = [this] {
        _log.Clear();
        Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::Create);
        UserData::SaveAll();
        Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
        int files = 0;
        // Messages that name a digest record are left out, so a section counts once and not again
        // for its record.
        for (const std::string& error : _log.Errors())
            if (error.find("cannot create a temporary file") != std::string::npos &&
                error.find(SaveDigest::Extension) == std::string::npos)
                ++files;
        return files;
    };
    EXPECT_EQ(refusedWrites(), 0);
    UserData::Battle().SetStage(8);
    // The refused write must not mark the section as saved, or the SaveAll below would skip it and
    // stage 8 would never reach the disk.
    EXPECT_EQ(refusedWrites(), 1);

    // A changed section is still written in full: the file, its record and a new generation.
    UserData::SaveAll();
    const auto file = Files::ReadAllText(PathOf(Type::Battle));
    ASSERT_TRUE(file);
    EXPECT_EQ(SaveDigest::Verify(PathOf(Type::Battle), *file), SaveDigest::Check::Matches);
    // The one generation is the battle file from the first SaveAll. The refused attempt has not
    // added another.
    EXPECT_EQ(SaveGenerations::Generations(SaveGenerations::BackupFolder(), FileName(Type::Battle)).size(),
              1u);
    EXPECT_EQ(refusedWrites(), 0);

    // A new run that read each file with its record writes nothing either; a file without one is
    // written once, so that it gets its record.
    Files::Delete(SaveDigest::PathOf(PathOf(Type::Option)));
    // After the restart what was saved is known just from the files and their records. The option
    // file has lost its record, so it is the one file that SaveAll still wants to write.
    Restart();
    UserData::Init();
    EXPECT_EQ(refusedWrites(), 1);
    UserData::SaveAll();
    EXPECT_EQ(refusedWrites(), 0);
    EXPECT_EQ(UserData::Battle().Stage(), 8);
}

// Returns the id of a process that has certainly ended. Waiting for the child matters: until it is
// reaped, an ended process still holds its id and would look as if it were running.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    // _exit leaves without running exit handlers or flushing the output buffers copied from the
    // parent, so the test's output is not printed twice.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(UserDataTest, TemporariesOfEndedProcessesAreClearedAtStart) {
    UserData::Battle().SetStage(2);
    UserData::Save(Type::Battle);
    UserData::Battle().SetStage(3);
    UserData::Save(Type::Battle);
    const std::string ended = std::to_string(EndedProcess());
    // The parent process lives on while the test waits on nothing else, so its id stands for a
    // writer that may still be busy with its temporary.
    const std::string running = std::to_string(::getppid());
    const fs::path backups = SaveGenerations::BackupFolder();
    // Temporaries are cleared in the save folder and in the backup folder, and for other files
    // such as prefs.json as well as for sections.
    const fs::path stale[] = {_saves.Path() / (".dQBkAF8AQgBhAHQAdABsAGUA.tmp-" + ended + "-1"),
                              _saves.Path() / (".prefs.json.tmp-" + ended + "-7"),
                              backups / (".dQBkAF8AQgBhAHQAdABsAGUA.1.tmp-" + ended + "-2")};
    // Each of these misses one condition: the first belongs to a running process, the second lacks
    // the closing number, the third lacks the leading dot.
    const fs::path kept[] = {_saves.Path() / (".dQBkAF8AQgBhAHQAdABsAGUA.tmp-" + running + "-1"),
                             _saves.Path() / (".notes.tmp-" + ended),
                             _saves.Path() / ("notes.tmp-" + ended + "-1")};
    for (const auto& path : stale)
        TestSupport::WriteFile(path, "half");
    for (const auto& path : kept)
        TestSupport::WriteFile(path, "half");
    Restart();
    UserData::Init();
    for (const auto& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(UserData::Battle().Stage(), 3);
}

// Anything but a file where a save belongs is moved aside, or every later save of it would fail.
TEST_F(UserDataTest, AFolderOrAPipeInPlaceOfASaveIsMovedAside) {
    struct Case {
        const char* what;
        // Puts the obstacle at the path and tells whether that worked. A plain function pointer is
        // enough since the lambdas below capture nothing.
        bool (*plant)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { return fs::create_directory(path); }},
        {"a pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDirectory saves;
        Engine::Application::SetPersistentDataPath(saves.Path().string());
        Restart();
        // Leaves stage 5 in the file and stage 4 in the backup. The file is deleted next to free
        // its name for the obstacle, so 4 is what the restart can still find.
        for (int stage : {4, 5}) {
            UserData::Battle().SetStage(stage);
            UserData::Save(Type::Battle);
        }
        Files::Delete(PathOf(Type::Battle));
        ASSERT_TRUE(c.plant(PathOf(Type::Battle)));
        Restart();

        EXPECT_EQ(UserData::Battle().Stage(), 4);
        // Looks at the entry's status and does not open it: opening a pipe for reading would block
        // until somebody writes to it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf(Type::Battle) + ".damaged-1")));
        // The name must be free again, so that a new save can take its place.
        UserData::Battle().SetStage(6);
        UserData::Save(Type::Battle);
        EXPECT_NE(Stored(Type::Battle).find(R"("Stage":6)"), std::string::npos) << "later saves land";
    }
}

}  // namespace
