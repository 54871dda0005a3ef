/*
 * Checks where ChatApiSettings takes its token and endpoint from, which endpoints it accepts and
 * what it logs about bad input. The two sources are environment variables and a file in the state
 * directory, both of which outlive a test, so the fixture's destructor clears them. Each table row
 * resets the cached settings, sets up both sources anew and then reads the results.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "kelvaro/buildtools/ChatApiSettings.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Kelvaro::BuildTools::ChatApiSettings;

namespace {

class ChatApiSettingsTest : public testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so neither variables nor file leak into the next
    // test.
    ~ChatApiSettingsTest() override {
        unsetenv(ChatApiSettings::TokenVariable);
        unsetenv(ChatApiSettings::EndpointVariable);
        std::filesystem::remove(File());
    }

    static std::filesystem::path File() {
        return std::filesystem::path(Engine::Application::StateDirectory()) / ChatApiSettings::FileName;
    }

    TestSupport::LogCapture _log;
};

TEST_F(ChatApiSettingsTest, TheEnvironmentWinsOverTheFileAndOnlySafeEndpointsAreTaken) {
    struct Case {
        const char* name;
        const char* tokenVariable;     // null: unset
        const char* endpointVariable;  // null: unset
        const char* file;              // null: no file
        const char* token;
        const char* endpoint;
        bool loopback;
        const char* warning;  // part of the one warning, or null for none
    };
    // A refused endpoint gives an empty text, not the default address, while the token is kept. A
    // file with one member of the wrong type is dropped whole: "file-secret" is a valid text, but
    // the numeric endpoint makes Token() empty too. The slash at the end of a configured address
    // is removed.
    const Case cases[] = {
        {"nothing configured", nullptr, nullptr, nullptr, "", "https://slack.com", false, nullptr},
        {"file", nullptr, nullptr, R"({"token": "file-token", "endpoint": "https://chat.example/"})",
         "file-token", "https://chat.example", false, nullptr},
        {"environment over file", "env-token", "https://env.example", R"({"token": "file-token"})",
         "env-token", "https://env.example", false, nullptr},
        {"plain http elsewhere", "tok-42", "http://chat.example", nullptr, "tok-42", "", false,
         "the chat endpoint was refused"},
        {"another scheme", "tok-42", "ftp://127.0.0.1", nullptr, "tok-42", "", false,
         "the chat endpoint was refused"},
        {"plain http on this machine", "tok-42", "http://127.0.0.1:8080", nullptr, "tok-42",
         "http://127.0.0.1:8080", true, nullptr},
        {"https on this machine", "tok-42", "https://localhost:9", nullptr, "tok-42", "https://localhost:9",
         true, nullptr},
        {"damaged file", nullptr, nullptr, R"({"token": "file-secret", "endpoint": 5})", "",
         "https://slack.com", false, "is not a JSON object of texts; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        ChatApiSettings::Reset();
        unsetenv(ChatApiSettings::TokenVariable);
        unsetenv(ChatApiSettings::EndpointVariable);
        if (c.tokenVariable != nullptr) setenv(ChatApiSettings::TokenVariable, c.tokenVariable, 1);
        if (c.endpointVariable != nullptr) setenv(ChatApiSettings::EndpointVariable, c.endpointVariable, 1);
        std::filesystem::remove(File());
        // The mode is narrowed to the owner right after writing, since a file that others can read
        // adds a warning and would upset the entry count below.
        if (c.file != nullptr) {
            TestSupport::WriteFile(File(), c.file);
            ::chmod(File().c_str(), 0600);
        }

        EXPECT_EQ(ChatApiSettings::Token(), c.token);
        EXPECT_EQ(ChatApiSettings::Endpoint(), c.endpoint);
        EXPECT_EQ(ChatApiSettings::IsLoopbackEndpoint(), c.loopback);
        // Counts entries of every type, so an unexpected error fails here as well; stopping also
        // protects front() below.
        ASSERT_EQ(_log.Entries().size(), c.warning == nullptr ? 0u : 1u);
        if (c.warning == nullptr) continue;
        EXPECT_EQ(_log.Entries().front().type, Engine::LogType::Warning);
        EXPECT_TRUE(_log.Contains(c.warning)) << _log.Entries().front().text;
        // Has force in the damaged-file row, the one whose token contains this word.
        EXPECT_FALSE(_log.Contains("secret")) << "the file's text is never logged";
    }
}

TEST_F(ChatApiSettingsTest, AFileOthersCanReadIsWarnedAbout) {
    TestSupport::WriteFile(File(), R"({"token": "file-token"})");
    ::chmod(File().c_str(), 0644);
    // The loose file mode leads to a warning, not a refusal: the token is still used.
    EXPECT_EQ(ChatApiSettings::Token(), "file-token");
    EXPECT_TRUE(_log.Contains("can be read by other users"));
    EXPECT_FALSE(_log.Contains("file-token"));
}

}  // namespace
