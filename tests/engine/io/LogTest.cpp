#include <string>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/LogFile.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Log;

constexpr const char* Secret = "xoxb-1234-SECRET";

// What one error reached in each sink: the listeners (the error reports are one), standard error
// and the log file.
struct Sinks {
    std::string condition;
    std::string stackTrace;
    std::string standardError;
    std::string file;
};

Sinks ErrorThroughEverySink(const std::string& text) {
    TestSupport::TempDirectory folder;
    Sinks sinks;
    {
        const Engine::LogFile file(folder.Path());
        const Engine::ListenerId listener = Log::MessageReceived().AddListener(
            [&sinks](const std::string& condition, const std::string& stackTrace, Engine::LogType) {
                sinks.condition = condition;
                sinks.stackTrace = stackTrace;
            });
        testing::internal::CaptureStderr();
        Log::Error(text);
        sinks.standardError = testing::internal::GetCapturedStderr();
        Log::MessageReceived().RemoveListener(listener);
    }
    sinks.file = Engine::Files::ReadAllText(folder.Path() / Engine::LogFile::FileName).value_or("<missing>");
    return sinks;
}

TEST(LogTest, NoSinkSeesASecretOrATerminalControl) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const std::string secret = Secret;
    const Case cases[] = {
        {"a secret, twice", "posting with " + secret + " and again " + secret,
         "posting with [redacted] and again [redacted]"},
        {"secrets side by side", secret + secret, "[redacted][redacted]"},
        {"a colour escape", "name \x1b[31mred\x1b[0m", "name \\x1b[31mred\\x1b[0m"},
        {"return, bell, DEL",
         "a\rb\x07"
         "c\x7f",
         "a\\x0db\\x07c\\x7f"},
        {"a C1 control written in UTF-8",
         "x\xc2\x9b"
         "2J",
         "x\\u009b2J"},
        {"tabs and other UTF-8 stay", "a\tb \xc3\xa9 \xed\x95\x9c \xc2\xa0",
         "a\tb \xc3\xa9 \xed\x95\x9c \xc2\xa0"},
    };
    Log::AddSecret(Secret);
    Log::AddSecret("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sinks sinks = ErrorThroughEverySink(c.text);
        EXPECT_EQ(sinks.condition, c.shown);
        EXPECT_EQ(sinks.standardError, "[Error] " + c.shown + "\n");
        EXPECT_NE(sinks.file.find("[Error] " + c.shown + "\n"), std::string::npos) << sinks.file;
        EXPECT_EQ(sinks.file.find('\x1b'), std::string::npos);
    }
    Log::Reset();
    EXPECT_EQ(ErrorThroughEverySink(secret).condition, secret) << "the reset forgets the secrets";
}

// Error reports carry the call stack: it names the file as the repository does, never the build
// machine's folders.
TEST(LogTest, TheStackTraceNamesTheSourceFileRelativeToTheRepository) {
    const Sinks sinks = ErrorThroughEverySink("boom");
    EXPECT_NE(sinks.stackTrace.find("(at tests/engine/io/LogTest.cpp:"), std::string::npos)
        << sinks.stackTrace;
    EXPECT_EQ(sinks.file.find(DUNVARRA_SOURCE_DIR), std::string::npos) << sinks.file;
}

}  // namespace
