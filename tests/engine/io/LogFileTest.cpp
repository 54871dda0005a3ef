#include <string>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/LogFile.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Engine::LogFile;

namespace {

class LogFileTest : public testing::Test {
protected:
    std::string Read(std::string_view name) const {
        return Engine::Files::ReadAllText(_folder.Path() / name).value_or("<missing>");
    }

    TestSupport::LogCapture _quiet;  // keeps the messages off standard error
    TestSupport::TempDirectory _folder;
};

TEST_F(LogFileTest, KeepsThePreviousRunAndWritesEachMessageAtOnce) {
    TestSupport::WriteFile(_folder.Path() / LogFile::FileName, "the last run\n");
    TestSupport::WriteFile(_folder.Path() / LogFile::PreviousFileName, "the run before\n");
    LogFile file(_folder.Path());
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(Read(LogFile::PreviousFileName), "the last run\n");
    EXPECT_EQ(Read(LogFile::FileName), "");

    Engine::Log::Message("hello");
    EXPECT_EQ(Read(LogFile::FileName), "     0 [Log] hello\n") << "on disk before the file closes";
    Engine::Log::Warning("two\nlines");
    Engine::Log::Error("broken");
    const std::string text = Read(LogFile::FileName);
    EXPECT_NE(text.find("     0 [Warning] two\n       lines\n"), std::string::npos) << text;
    EXPECT_NE(text.find("     0 [Error] broken\n         at "), std::string::npos) << text;
    EXPECT_NE(text.find("LogFileTest.cpp:"), std::string::npos) << "errors carry their stack trace: " << text;
}

TEST_F(LogFileTest, AFolderThatCannotBeWrittenLeavesTheRunWithoutAFile) {
    LogFile file(_folder.Path() / "missing" / "folder");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(_quiet.Contains("LogFile: cannot write '")) << "and the log says why";
    Engine::Log::Error("still fine");
}

}  // namespace
