#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Files;
using Kelvaro::Core::FileSaveUtil;
using Kelvaro::Core::SaveGenerations;
using TestSupport::LogCapture;
using TestSupport::TempDirectory;

class SaveGenerationsTest : public testing::Test {
protected:
    void SetUp() override { Engine::Application::SetPersistentDataPath(_dir.Path().string()); }

    // The decoded texts of the kept generations, newest first.
    std::vector<std::string> Kept() const {
        std::vector<std::string> texts;
        for (const auto& path : SaveGenerations::Generations(SaveGenerations::BackupFolder(), "ud_Battle"))
            texts.push_back(FileSaveUtil::ReadPath(path, FileSaveUtil::Encoded).text);
        return texts;
    }

    TempDirectory _dir;
    LogCapture _log;
};

TEST_F(SaveGenerationsTest, KeepsTheLastGoodGenerationsOnly) {
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(SaveGenerations::Save("ud_Battle", fmt::format("v{}", i)));
    EXPECT_EQ(FileSaveUtil::Load("ud_Battle", true, true), "v6");
    EXPECT_EQ(Kept(), (std::vector<std::string>{"v5", "v4", "v3"}));

    // Saving the same text again makes no new generation.
    ASSERT_TRUE(SaveGenerations::Save("ud_Battle", "v6"));
    EXPECT_EQ(Kept(), (std::vector<std::string>{"v5", "v4", "v3"}));

    // A new run knows nothing good until it has read the file; the numbers go on from the folder.
    SaveGenerations::Reset();
    ASSERT_TRUE(SaveGenerations::Save("ud_Battle", "unknown base"));
    EXPECT_EQ(Kept(), (std::vector<std::string>{"v5", "v4", "v3"}));
    SaveGenerations::MarkGood("ud_Battle", "unknown base");
    ASSERT_TRUE(SaveGenerations::Save("ud_Battle", "v7"));
    EXPECT_EQ(Kept(), (std::vector<std::string>{"unknown base", "v5", "v4"}));
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(SaveGenerationsTest, AFailedWriteLeavesNoExtraGeneration) {
    ASSERT_TRUE(SaveGenerations::Save("ud_Battle", "v1"));
    ASSERT_TRUE(SaveGenerations::Save("ud_Battle", "v2"));
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::Rename);
    EXPECT_FALSE(SaveGenerations::Save("ud_Battle", "v3"));
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
    EXPECT_EQ(FileSaveUtil::Load("ud_Battle", true, true), "v2");
    EXPECT_EQ(Kept(), std::vector<std::string>{"v1"});
}

TEST_F(SaveGenerationsTest, DamagedFilesAreMovedAsideNeverOverwritten) {
    const std::string file = FileSaveUtil::PathOf("ud_Battle", FileSaveUtil::Encoded).string();
    TestSupport::WriteFile(file, "first damage");
    EXPECT_EQ(SaveGenerations::SetAside("ud_Battle")->string(), file + ".damaged-1");
    TestSupport::WriteFile(file, "second damage");
    EXPECT_EQ(SaveGenerations::SetAside("ud_Battle")->string(), file + ".damaged-2");
    EXPECT_EQ(Files::ReadAllText(file + ".damaged-1"), "first damage");
    EXPECT_FALSE(Files::Exists(file));

    // When it cannot be moved, the damaged file is left alone for the rest of the run.
    TestSupport::WriteFile(file, "stuck");
    for (int n = 3; n < 1000; ++n)
        TestSupport::WriteFile(fmt::format("{}.damaged-{}", file, n), "");
    EXPECT_FALSE(SaveGenerations::SetAside("ud_Battle"));
    EXPECT_FALSE(SaveGenerations::Save("ud_Battle", "would overwrite"));
    EXPECT_EQ(Files::ReadAllText(file), "stuck");
    EXPECT_EQ(_log.CountErrors("could not be moved aside"), 1);
}

}  // namespace
