#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/null/NullScreenCapture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequests.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/buildtools/ChatApiSettings.h"
#include "kelvaro/core/SlackLogger.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/MultipartParts.h"
#include "support/TempDirectory.h"

using Kelvaro::BuildTools::BuildSetting;
using Kelvaro::BuildTools::ChatApiSettings;
using Kelvaro::Core::SlackLogger;
using TestSupport::LoopbackServer;

namespace {

constexpr const char* Token = "xoxb-test-4242-NEVER-LOGGED";
constexpr const char* ThreadStamp = "1700000000.000100";

using Fields = std::vector<std::pair<std::string, std::string>>;

using Part = TestSupport::MultipartPart;

// The chat service's two methods on a loopback server, recording what arrives in order.
class ChatService {
public:
    explicit ChatService(LoopbackServer::Transport transport = LoopbackServer::Transport::Http)
        : server(transport) {
        server.Server().Post("/api/chat.postMessage",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 std::lock_guard lock(_mutex);
                                 _posts.push_back(DecodeForm(request.body));
                                 answer(request, response);
                             });
        server.Server().Post("/api/files.upload", [this](const httplib::Request&, httplib::Response& response,
                                                         const httplib::ContentReader& read) {
            std::vector<Part> parts = TestSupport::ReadMultipartParts(read);
            std::lock_guard lock(_mutex);
            _uploads.push_back(std::move(parts));
            response.set_content(R"({"ok":true})", "application/json");
        });
        server.Server().Post("/elsewhere", [this](const httplib::Request&, httplib::Response&) {
            std::lock_guard lock(_mutex);
            ++_redirectedHits;
        });
    }

    std::vector<Fields> Posts() {
        std::lock_guard lock(_mutex);
        return _posts;
    }
    std::vector<std::vector<Part>> Uploads() {
        std::lock_guard lock(_mutex);
        return _uploads;
    }
    int RedirectedHits() {
        std::lock_guard lock(_mutex);
        return _redirectedHits;
    }

    /// Set before Start; runs on the server's threads.
    std::function<void(const httplib::Request&, httplib::Response&)> answer =
        [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(R"({"ok":true,"channel":"C1","ts":")") + ThreadStamp + "\"}",
                                 "application/json");
        };
    LoopbackServer server;

private:
    static Fields DecodeForm(const std::string& body) {
        Fields fields;
        std::size_t start = 0;
        while (start <= body.size()) {
            const std::size_t end = std::min(body.find('&', start), body.size());
            const std::string pair = body.substr(start, end - start);
            const std::size_t equals = pair.find('=');
            fields.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                                httplib::detail::decode_url(pair.substr(equals + 1), true));
            start = end + 1;
        }
        return fields;
    }

    std::mutex _mutex;
    std::vector<Fields> _posts;
    std::vector<std::vector<Part>> _uploads;
    int _redirectedHits = 0;
};

class RoutineOwner final : public Engine::Behaviour {};

std::vector<std::string> Names(const Fields& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

std::string Value(const Fields& fields, const std::string& name) {
    for (const auto& field : fields)
        if (field.first == name) return field.second;
    return "<missing>";
}

class SlackLoggerTest : public TestSupport::FrameFixture {
protected:
    SlackLoggerTest() {
        Engine::Resources::SetRoot(_folder.Path().string());
        Engine::Application::SetPersistentDataPath((_folder.Path() / "data").string());
        WriteBuildSetting(R"({"_dev": true, "_slack": "#dev-errors", "_code": "dv"})");
        setenv(ChatApiSettings::TokenVariable, Token, 1);
    }
    ~SlackLoggerTest() override {
        unsetenv(ChatApiSettings::TokenVariable);
        unsetenv(ChatApiSettings::EndpointVariable);
    }

    void WriteBuildSetting(const std::string& text) {
        TestSupport::WriteFile(_folder.Path() / "Kelvaro" / "BuildSetting.json", text);
        BuildSetting::Reset();
    }
    static void Serve(ChatService& chat) {
        chat.server.Start();
        UseEndpoint(chat.server.Url(""));
    }
    static void UseEndpoint(const std::string& endpoint) {
        setenv(ChatApiSettings::EndpointVariable, endpoint.c_str(), 1);
        ChatApiSettings::Reset();
    }

    SlackLogger MakeLogger(std::shared_ptr<Engine::ScreenCaptureSource> screen =
                               std::make_shared<NullBackend::NullScreenCapture>()) {
        return SlackLogger(_owner, std::move(screen));
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 2000) {
        return TestSupport::RunFramesUntil(_loop, done, frames);
    }
    std::filesystem::path ScreenShotFile() const { return _folder.Path() / "data" / "screen_shot.png"; }

    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _folder;
    RoutineOwner& _owner = Engine::GameObject::Create("App").AddComponent<RoutineOwner>();
};

TEST_F(SlackLoggerTest, AReportPostsTheMessageThenUploadsTheScreenshotIntoItsThread) {
    ChatService chat(LoopbackServer::Transport::Https);
    Serve(chat);
    SlackLogger logger = MakeLogger();
    logger.SetupAdditionalData("Device Name", "bench-7");
    logger.SetupAdditionalData("Device Model", "x86_64 \"desk\"");
    logger.SetupAdditionalData("Operating System", "");

    logger.SendToRemote("NullReference: 한글 failed", "Unit::Damaged (at Unit.cpp:42)\n");
    ASSERT_TRUE(RunUntil([&] { return !chat.Uploads().empty(); }));
    EXPECT_GE(Engine::Time::GameTime(), 2.0) << "the upload waits two seconds of game time";

    ASSERT_EQ(chat.Posts().size(), 1u);
    const Fields post = chat.Posts().front();
    EXPECT_EQ(Names(post), (std::vector<std::string>{"token", "channel", "text", "attachments", "icon_emoji",
                                                     "username"}));
    EXPECT_EQ(Value(post, "token"), Token);
    EXPECT_EQ(Value(post, "channel"), "#dev-errors");
    EXPECT_EQ(Value(post, "text"),
              "Exception Occured : aos v" + std::string(Engine::Application::Version()) + " Dunvarra");
    EXPECT_EQ(Value(post, "attachments"),
              R"([{"color":"ff5040","title":"Exception type","text":"NullReference: 한글 failed"},)"
              R"({"color":"50ff40","title":"Callstack","text":"Unit::Damaged (at Unit.cpp:42)\n"},)"
              R"({"color":"5040ff","title":"Device Name","text":"bench-7"},)"
              R"({"color":"5040ff","title":"Device Model","text":"x86_64 \"desk\""},)"
              R"({"color":"5040ff","title":"Operating System","text":""}])");
    EXPECT_EQ(Value(post, "icon_emoji"), ":dv:");
    EXPECT_EQ(Value(post, "username"), "Dunvarra");
    EXPECT_TRUE(_log.Contains(ThreadStamp)) << "the answer goes to the log";

    const std::vector<Part> upload = chat.Uploads().front();
    ASSERT_EQ(upload.size(), 6u);
    std::vector<std::string> names;
    for (const Part& part : upload)
        names.push_back(part.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"token", "thread_ts", "channels", "icon_emoji", "username", "file"}));
    EXPECT_EQ(upload[0].content, Token);
    EXPECT_EQ(upload[1].content, ThreadStamp) << "the stamp read back from the message's answer";
    EXPECT_EQ(upload[2].content, "#dev-errors");
    EXPECT_EQ(upload[3].content, ":dv:");
    EXPECT_EQ(upload[4].content, "Dunvarra");
    EXPECT_EQ(upload[5].fileName, "screenshot.png");
    EXPECT_EQ(upload[5].contentType, "image/png");
    EXPECT_TRUE(upload[5].content == NullBackend::NullScreenCapture::BlankPng());
    EXPECT_FALSE(std::filesystem::exists(ScreenShotFile())) << "the uploaded picture is not left behind";
    EXPECT_EQ(_log.CountErrors(), 0);
}

TEST_F(SlackLoggerTest, TheTokenNeverReachesTheLogOrTheReportText) {
    ChatService chat;
    // A server that quotes the whole request back, token included.
    chat.answer = [](const httplib::Request& request, httplib::Response& response) {
        response.status = 400;
        response.set_content("bad request: " + request.body, "text/plain");
    };
    Serve(chat);
    SlackLogger logger = MakeLogger();
    logger.SendToRemote(std::string("login failed with ") + Token,
                        std::string("Auth::Login ") + Token + "\n");
    ASSERT_TRUE(RunUntil([&] { return !chat.Posts().empty() && Engine::WebRequests::InFlightCount() == 0; }));
    RunFrames(5);

    ASSERT_FALSE(_log.Entries().empty());
    for (const auto& entry : _log.Entries())
        EXPECT_EQ(entry.text.find(Token), std::string::npos) << entry.text;
    EXPECT_TRUE(_log.Contains("[redacted]"));
    const Fields post = chat.Posts().front();
    for (const char* field : {"text", "attachments"})
        EXPECT_EQ(Value(post, field).find(Token), std::string::npos) << field << ": " << Value(post, field);
    EXPECT_EQ(Value(post, "token"), Token) << "only the token field carries it";
}

// The path of a real report: an error logged anywhere reaches the reporter through the log, as the
// application wires it, and the server's answer comes back into the log.
TEST_F(SlackLoggerTest, TheTokenGoesOnlyInTheTokenFieldsOfTheMessageAndTheUpload) {
    ChatService chat;
    chat.answer = [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            std::string(R"({"ok":true,"ts":")") + ThreadStamp + R"(","echo":")" + Token + "\"}",
            "application/json");
    };
    Serve(chat);
    ChatApiSettings::Token();  // read at start-up, as the program does
    SlackLogger logger = MakeLogger();
    const Engine::ListenerId listener = Engine::Log::MessageReceived().AddListener(
        [&logger](const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
            if (type == Engine::LogType::Error) logger.SendToRemote(condition, stackTrace);
        });
    Engine::Log::Error(std::string("login failed with ") + Token);
    const bool uploaded = RunUntil([&] { return !chat.Uploads().empty(); });
    Engine::Log::MessageReceived().RemoveListener(listener);
    ASSERT_TRUE(uploaded);

    const Fields post = chat.Posts().front();
    for (const auto& [name, value] : post) {
        if (name == "token") continue;
        EXPECT_EQ(value.find(Token), std::string::npos) << name << ": " << value;
    }
    EXPECT_NE(Value(post, "attachments").find("login failed with [redacted]"), std::string::npos);
    const std::vector<Part> upload = chat.Uploads().front();
    for (const Part& part : upload) {
        if (part.name == "token") continue;
        EXPECT_EQ(part.content.find(Token), std::string::npos) << part.name;
    }
    for (const auto& entry : _log.Entries())
        EXPECT_EQ(entry.text.find(Token), std::string::npos) << entry.text;
    EXPECT_TRUE(_log.Contains(R"("echo":"[redacted]")")) << "the answer is logged, without the token";
}

TEST_F(SlackLoggerTest, EachDistinctStackTraceIsReportedOncePerRun) {
    ChatService chat;
    chat.answer = [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ok":true})", "application/json");  // no thread: no screenshot
    };
    Serve(chat);
    {
        SlackLogger logger = MakeLogger();
        logger.SendToRemote("first text", "A::Run (at a.cpp:1)\n");
        logger.SendToRemote("second text", "A::Run (at a.cpp:1)\n");
        logger.SendToRemote("first text", "B::Run (at b.cpp:2)\n");
        ASSERT_TRUE(
            RunUntil([&] { return chat.Posts().size() == 2 && Engine::WebRequests::InFlightCount() == 0; }));
        RunFrames(10);
        ASSERT_EQ(chat.Posts().size(), 2u);
        EXPECT_NE(Value(chat.Posts()[0], "attachments").find("first text"), std::string::npos);
        EXPECT_EQ(logger.ReportHashValues().size(), 2u);
    }
    SlackLogger nextRun = MakeLogger();
    nextRun.SendToRemote("second text", "A::Run (at a.cpp:1)\n");
    EXPECT_TRUE(RunUntil([&] { return chat.Posts().size() == 3; }));
}

TEST_F(SlackLoggerTest, ReportsStayOffWithoutAChannelATokenOrASafeEndpoint) {
    ChatService chat;
    chat.server.Start();
    struct Case {
        const char* name;
        const char* slack;
        bool token;
        std::string endpoint;
        const char* warning;  // part of the one warning, or null for none
    };
    const Case cases[] = {
        {"no channel", "", true, chat.server.Url(""), nullptr},
        {"no token", "#dev-errors", false, chat.server.Url(""), "no chat bot token"},
        {"plain http off this machine", "#dev-errors", true, "http://chat.invalid",
         "no usable chat endpoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        WriteBuildSetting(std::string(R"({"_dev": true, "_slack": ")") + c.slack + "\"}");
        if (c.token)
            setenv(ChatApiSettings::TokenVariable, Token, 1);
        else
            unsetenv(ChatApiSettings::TokenVariable);
        UseEndpoint(c.endpoint);
        SlackLogger logger = MakeLogger();
        logger.SendToRemote("boom", "X::Y\n");
        logger.SendToRemote("boom", "X::Z\n");
        EXPECT_EQ(logger.Enabled(), std::optional<bool>(false));
        EXPECT_EQ(Engine::WebRequests::InFlightCount(), 0u);
        EXPECT_EQ(_log.Contains("SlackLogger"), c.warning != nullptr);
        if (c.warning != nullptr) {
            EXPECT_TRUE(_log.Contains(c.warning));
        }
    }
    EXPECT_TRUE(chat.Posts().empty());

    // The decision stands for the run, even once a channel is set.
    WriteBuildSetting(R"({"_dev": true, "_slack": ""})");
    UseEndpoint(chat.server.Url(""));
    SlackLogger logger = MakeLogger();
    logger.SendToRemote("boom", "X::Y\n");
    WriteBuildSetting(R"({"_dev": true, "_slack": "#dev-errors"})");
    logger.SendToRemote("boom", "X::Z\n");
    RunFrames(10);
    EXPECT_TRUE(chat.Posts().empty());
}

TEST_F(SlackLoggerTest, AStoppedGameClockHoldsTheUploadUntilTimeRunsAgain) {
    ChatService chat;
    Serve(chat);
    SlackLogger logger = MakeLogger();
    Engine::Time::SetTimeScale(0.0f);
    logger.SendToRemote("boom", "X::Y\n");
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(ScreenShotFile()); }));
    EXPECT_FALSE(RunUntil([&] { return !chat.Uploads().empty(); }, 300));
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(RunUntil([&] { return !chat.Uploads().empty(); }));
}

TEST_F(SlackLoggerTest, AFailedOrUnusableAnswerEndsTheReportWithALogLineAndNoRetry) {
    struct Case {
        const char* name;
        int status;  // 0: the server is stopped, so the connection is refused
        std::string body;
        bool redirect;
        bool screen;
        std::string logLine;
    };
    const Case cases[] = {
        {"server error", 500, R"({"ok":false,"error":"fatal"})", false, true,
         R"({"ok":false,"error":"fatal"})"},
        {"not JSON", 200, "<html>gateway</html>", false, true, "holds no thread stamp"},
        {"refused", 200, R"({"ok":false,"error":"invalid_auth"})", false, true, "holds no thread stamp"},
        {"empty answer", 200, "", false, true, "ERROR"},
        {"redirect", 302, "moved", true, true, "moved"},
        {"connection refused", 0, "", false, true, "ERROR"},
        {"no screen", 200, R"({"ok":true,"ts":"1.5"})", false, false, "no screen to capture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        std::filesystem::remove(ScreenShotFile());
        ChatService chat;
        chat.answer = [&c, &chat](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            if (c.redirect) response.set_header("Location", chat.server.Url("/elsewhere"));
            response.set_content(c.body, "text/plain");
        };
        Serve(chat);
        if (c.status == 0) chat.server.Stop();
        SlackLogger logger =
            MakeLogger(c.screen ? std::make_shared<NullBackend::NullScreenCapture>() : nullptr);

        logger.SendToRemote("boom", "X::Y\n");
        ASSERT_TRUE(RunUntil([&] { return _log.Contains(c.logLine); })) << c.logLine;
        RunFrames(200);  // past the screenshot wait, where an upload or a retry would show
        EXPECT_EQ(chat.Posts().size(), c.status == 0 ? 0u : 1u);
        EXPECT_TRUE(chat.Uploads().empty());
        EXPECT_EQ(chat.RedirectedHits(), 0);
        EXPECT_EQ(Engine::WebRequests::InFlightCount(), 0u);
        EXPECT_EQ(_log.CountErrors(), 0) << "its own failures must not feed the error reports";
        EXPECT_FALSE(std::filesystem::exists(ScreenShotFile()));
    }
}

}  // namespace
