#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/io/WebRequest.h"
#include "engine/io/WebRequests.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/MultipartParts.h"

using namespace Engine;
using TestSupport::LoopbackServer;

namespace {

using Clock = std::chrono::steady_clock;

// Every request in these tests ends on its own well before the frame budget runs out.
WebRequestOptions Quick() {
    WebRequestOptions options;
    options.timeoutSeconds = 5.0;
    options.connectTimeoutSeconds = 2.0;
    return options;
}

class WebRequestTest : public TestSupport::FrameFixture {
protected:
    bool RunUntilDone(const std::shared_ptr<WebRequest>& request) {
        return TestSupport::RunFramesUntil(_loop, [&] { return request->IsDone(); });
    }

    TestSupport::LogCapture log;
    LoopbackServer server;
};

TEST_F(WebRequestTest, AnswersArriveWithTheirStatusAndBody) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool succeeded;
        const char* error;
    };
    const Case cases[] = {
        {"/hello", 200, "hello, world", true, ""},
        {"/created", 201, "", true, ""},
        {"/missing", 404, "no such page", false, "HTTP 404"},
        {"/broken", 500, "{\"ok\":false}", false, "HTTP 500"},
    };
    for (const Case& c : cases) {
        server.Server().Get(c.path, [c](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            response.set_content(c.body, "text/plain");
        });
    }
    server.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = WebRequest::Get(server.Url(c.path), Quick());
        EXPECT_FALSE(request->IsDone()) << "the exchange runs in later frames, never in the call";
        EXPECT_EQ(WebRequests::InFlightCount(), 1u);

        ASSERT_TRUE(RunUntilDone(request));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->Text(), c.body) << "error pages keep their body";
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(WebRequests::InFlightCount(), 0u);
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWhenAskedFor) {
    std::atomic<int> targetHits = 0;
    server.Server().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/target");
        response.set_content("moved", "text/plain");
    });
    server.Server().Get("/target", [&](const httplib::Request&, httplib::Response& response) {
        ++targetHits;
        response.set_content("arrived", "text/plain");
    });
    server.Start();
    struct Case {
        RedirectPolicy policy;
        long status;
        const char* text;
        int targetHits;
    };
    const Case cases[] = {
        {RedirectPolicy::DoNotFollow, 302, "moved", 0},
        {RedirectPolicy::Follow, 200, "arrived", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        targetHits = 0;
        WebRequestOptions options = Quick();
        options.redirects = c.policy;
        const auto request = WebRequest::Get(server.Url("/moved"), options);
        ASSERT_TRUE(RunUntilDone(request));
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->Text(), c.text);
        EXPECT_EQ(request->Succeeded(), c.status == 200);
        EXPECT_EQ(targetHits, c.targetHits);
    }
}

TEST_F(WebRequestTest, AnswersOverTheCapFailWhetherOrNotTheirLengthIsAnnounced) {
    constexpr std::size_t cap = 1000;
    server.Server().Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "application/octet-stream");
    });
    server.Server().Get(R"(/chunked/(\d+))",
                        [](const httplib::Request& request, httplib::Response& response) {
                            const std::size_t size = std::stoul(request.matches[1]);
                            response.set_chunked_content_provider(
                                "application/octet-stream", [size](std::size_t, httplib::DataSink& sink) {
                                    // Several pieces, so the cap is crossed mid-stream.
                                    const std::string piece(size / 4, 'x');
                                    for (int i = 0; i < 4; ++i)
                                        sink.write(piece.data(), piece.size());
                                    sink.write("x", size % 4);
                                    sink.done();
                                    return true;
                                });
                        });
    server.Start();
    struct Case {
        const char* path;
        bool succeeded;
    };
    const Case cases[] = {
        {"/sized/1000", true},    {"/sized/1001", false},    {"/chunked/1000", true},
        {"/chunked/1001", false}, {"/chunked/50000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequestOptions options = Quick();
        options.maximumResponseBytes = cap;
        const auto request = WebRequest::Get(server.Url(c.path), options);
        ASSERT_TRUE(RunUntilDone(request));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        if (c.succeeded) {
            EXPECT_EQ(request->Text().size(), cap);
        } else {
            EXPECT_EQ(request->Error(), "response larger than 1000 bytes");
            EXPECT_EQ(request->Text(), "") << "a cut-off body is not handed out";
        }
    }
}

TEST_F(WebRequestTest, ASilentServerHitsTheTimeOut) {
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server.Hold(std::chrono::seconds(20));
        response.set_content("too late", "text/plain");
    });
    server.Start();
    WebRequestOptions options = Quick();
    options.timeoutSeconds = 0.2;
    const Clock::time_point start = Clock::now();
    const auto request = WebRequest::Get(server.Url("/slow"), options);

    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestTest, AServerThatIsGoneRefusesTheConnection) {
    server.Start();
    const std::string url = server.Url("/anything");
    server.Stop();
    const auto request = WebRequest::Get(url, Quick());

    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_NE(request->Error().find("connect"), std::string::npos) << request->Error();
    EXPECT_TRUE(log.Contains("Web request failed: GET 127.0.0.1/anything"));
}

TEST_F(WebRequestTest, AFormArrivesInOrderAndDecodesToTheSameValues) {
    const std::vector<FormField> fields = {
        {"token", "a&b=c d"},
        {"channel", "#dev"},
        {"text", "Exception Occured : 한글 100%+"},
        {"attachments", R"([{"color":"ff5040","title":"t"}])"},
        {"empty", ""},
        {"safe-._~", "AZaz09-._~"},
    };
    std::string body;
    std::string contentType;
    std::vector<std::string> decoded;
    server.Server().Post("/form", [&](const httplib::Request& request, httplib::Response& response) {
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        for (const FormField& field : fields)
            decoded.push_back(request.get_param_value(field.name.c_str()));
        response.set_content("{\"ok\":true,\"ts\":\"1.2\"}", "application/json");
    });
    server.Start();
    const auto request = WebRequest::PostForm(server.Url("/form"), fields, Quick());

    ASSERT_TRUE(RunUntilDone(request));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "{\"ok\":true,\"ts\":\"1.2\"}");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(body,
              "token=a%26b%3Dc+d&channel=%23dev"
              "&text=Exception+Occured+%3A+%ED%95%9C%EA%B8%80+100%25%2B"
              "&attachments=%5B%7B%22color%22%3A%22ff5040%22%2C%22title%22%3A%22t%22%7D%5D"
              "&empty=&safe-._~=AZaz09-._~");
    ASSERT_EQ(decoded.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(decoded[i], fields[i].value) << fields[i].name;
}

TEST_F(WebRequestTest, AMultipartFormCarriesFieldsThenABinaryFileIntact) {
    // A PNG signature, every byte value, and a line that looks like a part boundary.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    for (int value = 0; value < 256; ++value)
        png += static_cast<char>(value);
    png += "\r\n--boundary\r\n";
    png += std::string(70'000, '\0');

    std::vector<TestSupport::MultipartPart> parts;
    server.Server().Post("/upload", [&](const httplib::Request&, httplib::Response& response,
                                        const httplib::ContentReader& read) {
        parts = TestSupport::ReadMultipartParts(read);
        response.set_content("{\"ok\":true}", "application/json");
    });
    server.Start();
    const auto request = WebRequest::PostMultipart(
        server.Url("/upload"), {{"token", "t&k"}, {"thread_ts", "1.2"}, {"channels", "#dev"}},
        {{"file", "screenshot.png", "image/png", png}}, Quick());

    ASSERT_TRUE(RunUntilDone(request));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    ASSERT_EQ(parts.size(), 4u);
    const std::vector<std::string> names = {parts[0].name, parts[1].name, parts[2].name, parts[3].name};
    EXPECT_EQ(names, (std::vector<std::string>{"token", "thread_ts", "channels", "file"}));
    EXPECT_EQ(parts[0].content, "t&k") << "multipart values are sent as they are";
    EXPECT_EQ(parts[3].fileName, "screenshot.png");
    EXPECT_EQ(parts[3].contentType, "image/png");
    EXPECT_TRUE(parts[3].content == png) << "the file's bytes changed on the way";
}

TEST_F(WebRequestTest, AbortEndsARequestAtOnceAndForGood) {
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server.Hold(std::chrono::seconds(20));
        response.set_content("too late", "text/plain");
    });
    server.Start();
    const auto request = WebRequest::Get(server.Url("/slow"), Quick());
    RunFrames(5);

    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "aborted");
    EXPECT_EQ(WebRequests::InFlightCount(), 0u);
    RunFrames(5);
    request->Abort();
    EXPECT_EQ(request->Error(), "aborted");
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(log.Contains("Web request failed")) << "an abort is the caller's choice, not a failure";

    // The facade reset does the same to everything still in flight.
    const auto first = WebRequest::Get(server.Url("/slow"), Quick());
    const auto second = WebRequest::Get(server.Url("/slow"), Quick());
    RunFrames(5);
    FacadeReset::ResetAll();
    EXPECT_EQ(first->Error(), "aborted");
    EXPECT_EQ(second->Error(), "aborted");
    EXPECT_EQ(WebRequests::InFlightCount(), 0u);
}

TEST_F(WebRequestTest, ADroppedRequestStillRunsToItsEnd) {
    std::atomic<int> hits = 0;
    server.Server().Post("/report", [&](const httplib::Request&, httplib::Response& response) {
        ++hits;
        response.set_content("ok", "text/plain");
    });
    server.Start();
    WebRequest::PostForm(server.Url("/report"), {{"text", "fire and forget"}}, Quick());

    EXPECT_TRUE(TestSupport::RunFramesUntil(_loop, [] { return WebRequests::InFlightCount() == 0; }));
    EXPECT_EQ(hits, 1);
}

TEST_F(WebRequestTest, SecretsInTheQueryOrTheFieldsNeverReachTheLog) {
    server.Start();  // no handlers: every path answers 404, which is logged
    const auto get = WebRequest::Get(server.Url("/private?token=SECRET-IN-QUERY"), Quick());
    const auto post = WebRequest::PostForm(server.Url("/private"), {{"token", "SECRET-IN-FIELD"}}, Quick());
    ASSERT_TRUE(RunUntilDone(get));
    ASSERT_TRUE(RunUntilDone(post));

    EXPECT_EQ(get->Description(), "GET 127.0.0.1/private");
    EXPECT_TRUE(log.Contains("GET 127.0.0.1/private"));
    EXPECT_TRUE(log.Contains("POST 127.0.0.1/private"));
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(WebRequestTest, CertificatesAreCheckedUnlessSkippedForALoopbackHost) {
    LoopbackServer secure(LoopbackServer::Transport::Https);
    secure.Server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secure hello", "text/plain");
    });
    secure.Start();
    const std::string port = std::to_string(secure.Port());
    struct Case {
        std::string url;
        CertificateCheck check;
        bool succeeded;
        bool doneAtOnce;  // refused without touching the network
    };
    const Case cases[] = {
        {"https://127.0.0.1:" + port + "/hello", CertificateCheck::Verify, false, false},
        {"https://127.0.0.1:" + port + "/hello", CertificateCheck::SkipForLoopback, true, false},
        {"https://localhost:" + port + "/hello", CertificateCheck::SkipForLoopback, true, false},
        {"https://example.invalid/hello", CertificateCheck::SkipForLoopback, false, true},
        {"https://127.0.0.1.example.invalid/hello", CertificateCheck::SkipForLoopback, false, true},
        {"ftp://127.0.0.1:" + port + "/hello", CertificateCheck::Verify, false, true},
        {"127.0.0.1:" + port + "/hello", CertificateCheck::Verify, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequestOptions options = Quick();
        options.certificates = c.check;
        const auto request = WebRequest::Get(c.url, options);
        EXPECT_EQ(request->IsDone(), c.doneAtOnce);
        ASSERT_TRUE(RunUntilDone(request));
        EXPECT_EQ(request->Succeeded(), c.succeeded) << request->Error();
        EXPECT_EQ(request->Text(), c.succeeded ? "secure hello" : "");
    }
}

Routine AwaitAnswer(std::shared_ptr<WebRequest> request, std::string* answer) {
    co_await WaitForRequest(request);
    *answer = request->Text();
}

class Host : public Behaviour {};

TEST_F(WebRequestTest, ATimedRoutineWaitsForTheAnswer) {
    server.Server().Get("/versions.json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"UnitInfo\":3}", "application/json");
    });
    server.Start();
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::string answer = "unset";
    const RoutineHandle routine =
        host.StartCoroutine(AwaitAnswer(WebRequest::Get(server.Url("/versions.json"), Quick()), &answer));

    ASSERT_TRUE(TestSupport::RunFramesUntil(_loop, [&] { return !routine.IsRunning(); }));
    EXPECT_EQ(answer, "{\"UnitInfo\":3}");
}

}  // namespace
