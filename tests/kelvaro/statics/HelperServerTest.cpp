/*
 * Runs the static-data refresh against a real HTTP server on this machine and checks which source
 * each table ends up coming from. A test sets what the server answers and which tables ship as
 * resources, then drives the refresh coroutine frame by frame until it reports. The version list
 * comes first, and the tables it names are then taken from the resources, the server or an earlier
 * download. Results are read from the server's request log, the recorded parses, the save
 * directory and the static DataBase. That store outlives a refresh, so tests that refresh
 * repeatedly reset it where old records could hide a failure.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequests.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/StageBosses.h"
#include "kelvaro/statics/UnitInfo.h"
#include "kelvaro/statics/WeaponInfo.h"
#include "support/BuildSettingFile.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/RecordingParser.h"
#include "support/TempDirectory.h"

namespace {

using Kelvaro::Statics::DataBase;
using Kelvaro::Statics::Helper;
using Kelvaro::Statics::StageBosses;
using Kelvaro::Statics::UnitInfo;
using TestSupport::LogCapture;
using TestSupport::LoopbackServer;
using TestSupport::RecordingParser;
using TestSupport::WriteFile;

// The key tells which source filled the store: Player comes from the server, Shipped from the
// resources.
constexpr const char* UnitTable = R"([{"key": ""}, {"key": "Player", "MoveSpeed": 5}])";
constexpr const char* ShippedUnitTable = R"([{"key": ""}, {"key": "Shipped"}])";
constexpr const char* BossTable = R"([{"id": 0}, {"id": 1, "UnitId": "E_Melee_Boss"}])";

// Adds nothing to Behaviour; the refresh coroutine only needs a component to run on.
class Host : public Engine::Behaviour {};

struct Answer {
    int status = 200;
    std::string body;
    // How long the server waits before it responds; zero responds at once.
    std::chrono::milliseconds hold{0};
};

class HelperServerTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot((_dir.Path() / "resources").string());
        Engine::Application::SetPersistentDataPath((_dir.Path() / "save").string());
        Helper::Init(std::make_unique<RecordingParser>(_parsed));
        Helper::ServerOptions options;
        options.requestSeconds = 2.0;
        options.connectSeconds = 1.0;
        Helper::SetServerOptions(options);
        // One handler takes every path and logs it, so a request that a test did not expect shows
        // up in Hits() even though it gets a 404.
        _server.Server().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer{404, "no such page"};
            {
                // The lock covers only the log and the copy of the answer. Were it kept during the
                // hold below, a slow answer would block other requests as well as Serve() and
                // Hits() on the test's thread.
                std::lock_guard lock(_mutex);
                _hits.push_back(request.path);
                if (const auto found = _answers.find(request.path); found != _answers.end())
                    answer = found->second;
            }
            if (answer.hold.count() > 0) _server.Hold(answer.hold);
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        _server.Start();
        // The address and the build name "b7" together give the prefix "/statics/b7/" under which
        // Serve() files its answers.
        TestSupport::WriteBuildSetting(_dir.Path() / "resources", _server.Url("/statics"), "b7");
        _host = &Engine::GameObject::Create("host").AddComponent<Host>();
    }

    // The server's handler threads use the members below: they end before the members go.
    void TearDown() override { _server.Stop(); }

    // A second call for the same path replaces the answer, which lets one test go through several
    // server states.
    void Serve(const std::string& path, Answer answer) {
        std::lock_guard lock(_mutex);
        _answers["/statics/b7/" + path] = std::move(answer);
    }
    // Shipped tables are named by table and version, as in UnitInfo_1.json; the shipped list is
    // versions.json.
    void Ship(const std::string& name, const std::string& text) {
        WriteFile(_dir.Path() / "resources" / "text" / "statics" / name, text);
    }
    std::vector<std::string> Hits() {
        std::lock_guard lock(_mutex);
        return _hits;
    }
    // Empty when no version list has been saved.
    std::optional<std::string> SavedVersions() const {
        return Engine::Files::ReadAllText(_dir.Path() / "save" / "versions.txt");
    }

    // Runs the refresh to its end and returns what it reported.
    std::optional<bool> Refresh() {
        // Stays empty if the coroutine does not report before the wait gives up, so a comparison
        // with true or false fails as well.
        std::optional<bool> reported;
        _host->StartCoroutine(Helper::Co_LoadFromServer([&reported](bool loaded) { reported = loaded; }));
        EXPECT_TRUE(TestSupport::RunFramesUntil(
            _loop, [&] { return reported.has_value(); }, 3000));
        return reported;
    }

    TestSupport::TempDirectory _dir;
    LoopbackServer _server;
    // Guards _answers and _hits, which the server's handler threads share with the test.
    std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _hits;
    std::vector<std::string> _parsed;
    Host* _host = nullptr;
};

TEST_F(HelperServerTest, AListedTableThatIsNotShippedIsFetched) {
    // A version may be a number or a string. StageBosses 2 matches the shipped StageBosses_2.json
    // and is not requested; UnitInfo 7 has no shipped file and is fetched.
    const std::string list = R"({"StageBosses": 2, "UnitInfo": "7"})";
    Serve("versions.json", {200, list});
    Serve("UnitInfo/data.json", {200, UnitTable});
    Ship("StageBosses_2.json", BossTable);
    LogCapture log;
    EXPECT_EQ(Refresh(), true);
    EXPECT_EQ(Hits(),
              (std::vector<std::string>{"/statics/b7/versions.json", "/statics/b7/UnitInfo/data.json"}));
    EXPECT_EQ(_parsed, (std::vector<std::string>{"StageBosses", "UnitInfo"}));
    EXPECT_NE(DataBase::Get<UnitInfo>("Player"), nullptr);
    EXPECT_EQ(DataBase::Get<StageBosses>(1)->UnitId, "E_Melee_Boss");
    // The list is saved exactly as it was served, not written out anew.
    EXPECT_EQ(SavedVersions(), list);
    EXPECT_EQ(Helper::staticVersions(), list);
    EXPECT_TRUE(log.Contains("path " + (_dir.Path() / "save" / "versions.txt").string()));
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(HelperServerTest, TablesThatAreShippedAreNeverRequested) {
    Serve("versions.json", {200, R"({"StageBosses": 2, "UnitInfo": 1})"});
    Ship("StageBosses_2.json", BossTable);
    Ship("UnitInfo_1.json", ShippedUnitTable);
    EXPECT_EQ(Refresh(), true);
    EXPECT_EQ(Hits(), std::vector<std::string>{"/statics/b7/versions.json"});
    EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);
}

TEST_F(HelperServerTest, AVersionListThatIsNotAnObjectFallsBackToTheShippedTables) {
    Ship("versions.json", R"({"UnitInfo": 1})");
    Ship("UnitInfo_1.json", ShippedUnitTable);
    Helper::ServerOptions options;
    // The last answer carries 300 padding characters and so exceeds this cap, although it is a
    // valid object.
    options.versionListMaximumBytes = 200;
    Helper::SetServerOptions(options);
    const Answer answers[] = {
        {200, "[1, 2]"},
        {200, R"({"UnitInfo": )"},
        {200, ""},
        {404, R"({"UnitInfo": 9})"},  // an error page that happens to be an object
        {500, ""},
        {200, R"({"UnitInfo": 9, "padding": ")" + std::string(300, 'x') + "\"}"},  // over the cap
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 20));
        // Without the reset, "Shipped" from the previous answer would still be found and the check
        // would prove nothing.
        DataBase::Reset();
        _parsed.clear();
        Serve("versions.json", answer);
        LogCapture log;
        EXPECT_EQ(Refresh(), true);
        EXPECT_EQ(_parsed, std::vector<std::string>{"UnitInfo"});
        EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);
        // A rejected list must not be saved.
        EXPECT_EQ(SavedVersions(), std::nullopt);
        EXPECT_EQ(Helper::staticVersions(), R"({"UnitInfo": 1})");
    }
    // Had a list with UnitInfo 9 been accepted, the missing version would have led to a request
    // for UnitInfo/data.json.
    for (const std::string& hit : Hits())
        EXPECT_EQ(hit, "/statics/b7/versions.json");

    // Without a shipped list either, the fallback reports what loading the shipped tables reports.
    std::filesystem::remove(_dir.Path() / "resources" / "text" / "statics" / "versions.json");
    EXPECT_EQ(Refresh(), false);
}

TEST_F(HelperServerTest, NoServerOrASlowOneFallsBackInTime) {
    Ship("versions.json", R"({"UnitInfo": 1})");
    Ship("UnitInfo_1.json", ShippedUnitTable);
    Helper::ServerOptions options;
    options.versionListSeconds = 0.5;  // 30 frames of the fixed-step clock
    options.requestSeconds = 20.0;
    Helper::SetServerOptions(options);
    Serve("versions.json", {200, R"({"UnitInfo": 9})", std::chrono::seconds(10)});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Refresh(), true);
    // The answer is held for 10 seconds and a request may last 20, so finishing within 5 shows
    // that the limit on the version list ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);

    DataBase::Reset();
    _server.Stop();
    EXPECT_EQ(Refresh(), true);
    EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);

    DataBase::Reset();
    TestSupport::WriteBuildSetting(_dir.Path() / "resources", "", "b7");  // a build without a server address
    EXPECT_EQ(Refresh(), true);
    EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);
}

TEST_F(HelperServerTest, AFailedDownloadTakesTheNewestGoodCopyAndTheLoadIsDegraded) {
    // Version 3 of four tables is wanted. UnitInfo falls back past its damaged kept version 2 to
    // the shipped version 1, SkillInfo prefers its kept version 2 to the shipped 1, WeaponInfo has
    // no usable copy, and StageBosses downloads normally.
    Helper::ServerOptions options;
    options.tablesSeconds = 1.0;
    options.tableMaximumBytes = 100;
    Helper::SetServerOptions(options);
    Ship("versions.json", R"({"UnitInfo": 1, "SkillInfo": 1, "WeaponInfo": 1})");
    Ship("UnitInfo_1.json", ShippedUnitTable);
    Ship("SkillInfo_1.json", R"([{"key": ""}, {"key": "SK_Shipped"}])");
    Ship("WeaponInfo_1.json", "[{\"key\": \"\"}, {\"key\": ");  // damaged: it cannot stand in
    // Earlier downloads: a good SkillInfo newer than the shipped one, a damaged UnitInfo, and a
    // StageBosses that this download replaces.
    WriteFile(_dir.Path() / "save" / "statics" / "SkillInfo_2.json", R"([{"key": ""}, {"key": "SK_Kept"}])");
    WriteFile(_dir.Path() / "save" / "statics" / "UnitInfo_2.json", "[{\"key\": ");
    WriteFile(_dir.Path() / "save" / "statics" / "StageBosses_1.json", BossTable);
    Serve("versions.json", {200, R"({"UnitInfo": 3, "SkillInfo": 3, "WeaponInfo": 3, "StageBosses": 3})"});
    // UnitInfo is not on the server (404); SkillInfo never answers in time; WeaponInfo is too large.
    Serve("SkillInfo/data.json", {200, R"([{"key": ""}, {"key": "SK_Late"}])", std::chrono::seconds(10)});
    Serve("WeaponInfo/data.json", {200, R"([{"key": ""}, {"key": ")" + std::string(200, 'W') + "\"}]"});
    Serve("StageBosses/data.json", {200, R"([{"id": 0}, {"id": 1, "UnitId": "E_Tanker_Boss"}])"});
    LogCapture log;
    // The refresh still reports true when a table is missing; only LastOutcome() tells a degraded
    // load from a whole one.
    EXPECT_EQ(Refresh(), true);
    EXPECT_EQ(Helper::LastOutcome(), Helper::LoadOutcome::Degraded);
    EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);
    EXPECT_NE(DataBase::Get<Kelvaro::Statics::SkillInfo>("SK_Kept"), nullptr);
    EXPECT_EQ(DataBase::GetKeys<Kelvaro::Statics::WeaponInfo>(), std::vector<std::string>{});
    EXPECT_EQ(DataBase::Get<StageBosses>(1)->UnitId, "E_Tanker_Boss");
    EXPECT_TRUE(
        log.Contains("the download of UnitInfo version 3 failed (HTTP 404); the shipped copy of "
                     "version 1 is used"));
    EXPECT_TRUE(log.Contains("the kept copy of version 2 is used"));
    EXPECT_TRUE(
        log.Contains("WeaponInfo version 3 failed (response larger than 100 bytes) and there is no "
                     "good copy of it"));
    EXPECT_TRUE(log.Contains("loaded degraded"));
    // The good download is kept for next time, in place of the older copy.
    EXPECT_EQ(Engine::Files::ListDirectory(_dir.Path() / "save" / "statics"),
              (std::vector<std::string>{"SkillInfo_2.json", "StageBosses_3.json", "UnitInfo_2.json"}));

    // With every table read as listed the load is whole again.
    Serve("versions.json", {200, R"({"StageBosses": 3})"});
    // The new list names only StageBosses, so the tables that failed before no longer count
    // against the outcome.
    EXPECT_EQ(Refresh(), true);
    EXPECT_EQ(Helper::LastOutcome(), Helper::LoadOutcome::Loaded);
}

TEST_F(HelperServerTest, DownloadsRunAtOnceUnderOneDeadline) {
    Helper::ServerOptions options;
    options.tablesSeconds = 0.5;
    options.requestSeconds = 20.0;
    Helper::SetServerOptions(options);
    Ship("versions.json", R"({"UnitInfo": 1})");
    Ship("UnitInfo_1.json", ShippedUnitTable);
    std::string list;
    for (std::string_view table : Kelvaro::Statics::Parser::TableNames()) {
        // The first table opens the object and later ones add a comma; the closing brace is
        // appended when the list is served.
        list += fmt::format("{}\"{}\": 9", list.empty() ? "{" : ", ", table);
        Serve(std::string(table) + "/data.json", {200, "[{}, {}]", std::chrono::seconds(10)});
    }
    Serve("versions.json", {200, list + "}"});
    LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Refresh(), true);
    // One after the other, the fifteen would have taken fifteen deadlines.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(Helper::LastOutcome(), Helper::LoadOutcome::Degraded);
    EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);
}

TEST_F(HelperServerTest, TablesComeOnlyOverASafeChannel) {
    Ship("versions.json", R"({"UnitInfo": 1})");
    Ship("UnitInfo_1.json", ShippedUnitTable);
    // A second server with its own handler, which does not write to _hits.
    LoopbackServer secure(LoopbackServer::Transport::Https);
    secure.Server().Get(R"(/.*)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"UnitInfo": 9})", "application/json");
    });
    secure.Start();
    struct Case {
        std::string address;
        // True if the address is turned down by its form, with a log message; false if a request
        // is made and fails.
        bool refused;
    };
    // The ftp address names this machine, so a local host does not make up for a wrong scheme. The
    // upper-case HTTP must be refused just like the lower-case one.
    const Case cases[] = {
        {"http://static.example/statics", true},
        {"ftp://127.0.0.1/statics", true},
        {"HTTP://static.example/statics", true},
        // Its certificate is self-signed: the request fails and the shipped tables stand.
        {secure.Url("/statics"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        DataBase::Reset();
        TestSupport::WriteBuildSetting(_dir.Path() / "resources", c.address, "b7");
        LogCapture log;
        EXPECT_EQ(Refresh(), true);
        EXPECT_NE(DataBase::Get<UnitInfo>("Shipped"), nullptr);
        EXPECT_EQ(log.Contains("the static-data address was refused"), c.refused);
        // A request left running here could carry over into the next case.
        EXPECT_EQ(Engine::WebRequests::InFlightCount(), 0u);
    }
    EXPECT_EQ(Hits(), std::vector<std::string>{});
}

TEST_F(HelperServerTest, NamesThatAreNoTableNeverReachAResourceOrAnAddress) {
    Serve("versions.json", {200, R"({"../../../etc/passwd": 1, "UnitInfo/../../x": 1, "Nope": 1,
                                     "unitinfo": 1, "UnitInfo?": 1, "": 1, "UnitInfo": 3})"});
    Serve("UnitInfo/data.json", {200, UnitTable});
    // Shipped on purpose: if the name were not checked first, Nope version 1 would be found and
    // parsed.
    Ship("Nope_1.json", BossTable);
    LogCapture log;
    EXPECT_EQ(Refresh(), true);
    EXPECT_EQ(Hits(),
              (std::vector<std::string>{"/statics/b7/versions.json", "/statics/b7/UnitInfo/data.json"}));
    EXPECT_EQ(_parsed, std::vector<std::string>{"UnitInfo"});
    EXPECT_EQ(log.CountErrors(), 0);
    int skipped = 0;
    for (const auto& entry : log.Entries())
        skipped += entry.text.find("skipped") != std::string::npos;
    // Every name but the exact "UnitInfo" is skipped, including the empty one and "unitinfo",
    // which differs only in case.
    EXPECT_EQ(skipped, 6);
}

}  // namespace
