/*
 * Runs the file helpers against real temporary folders and checks three things together: the
 * return value, what is on disk afterwards and what was logged. Most of the tests concern the
 * atomic write, which puts the new content in a temporary file, flushes it, renames it over the
 * target and then flushes the folder. Faults and a replacement sync function are injected to reach
 * steps that rarely fail or cannot be seen from outside. A missing file is a normal answer here;
 * other failures are logged as errors.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::AtomicWriteStep;
using Engine::Files;
using TestSupport::LogCapture;
using TestSupport::TempDirectory;
using Names = std::vector<std::string>;

// The first string is built with an explicit length of 6, because a constructor without it would
// stop at the zero byte. The content is 200,006 bytes in all.
TEST(FilesTest, ReadGivesBackTheExactBytesWritten) {
    TempDirectory dir;
    const std::string path = dir.File("data.bin");
    // Zero bytes, a non-UTF-8 byte, CR LF, and more than one read buffer's worth.
    std::string bytes("a\0b\xff\r\n", 6);
    bytes += std::string(200'000, 'x');

    ASSERT_TRUE(Files::WriteAllTextAtomic(path, bytes));
    EXPECT_EQ(Files::ReadAllText(path), bytes);
    // The second text is far shorter, so any part of the old content left behind would show in the
    // read.
    ASSERT_TRUE(Files::WriteAllTextAtomic(path, "short"));
    EXPECT_EQ(Files::ReadAllText(path), "short");
    // The folder holds nothing but the target, so the temporary file is gone after a successful
    // write.
    EXPECT_EQ(Files::ListDirectory(dir.Path()), Names{"data.bin"});
}

TEST(FilesTest, AFailedStepKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        AtomicWriteStep step;
        bool newContentInPlace;
    };
    const Case cases[] = {
        {AtomicWriteStep::Create, false},
        {AtomicWriteStep::Write, false},
        {AtomicWriteStep::Flush, false},
        {AtomicWriteStep::Rename, false},
        // The rename has happened; only whether it reached the disk is unknown.
        {AtomicWriteStep::DirectoryFlush, true},
    };
    const std::string newText = "new content, longer than the old one";
    for (const Case& c : cases) {
        // The five steps run with and without an old file. Without one, a failure before the
        // rename must leave the folder empty, not an empty or partial target.
        for (const bool hadOldFile : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "step " << static_cast<int>(c.step) << ", old file " << hadOldFile);
            TempDirectory dir;
            LogCapture log;
            const std::string path = dir.File("save");
            if (hadOldFile) TestSupport::WriteFile(path, "old content");
            Files::SetWriteFaultForTesting(c.step);

            EXPECT_FALSE(Files::WriteAllTextAtomic(path, newText));

            // Stays empty when no file should exist, which is also what ReadAllText returns for a
            // missing file, so one comparison covers both outcomes.
            std::optional<std::string> expected;
            if (c.newContentInPlace)
                expected = newText;
            else if (hadOldFile)
                expected = "old content";
            EXPECT_EQ(Files::ReadAllText(path), expected);
            // Listing the folder exposes a leftover temporary file whatever its name is.
            EXPECT_EQ(Files::ListDirectory(dir.Path()), expected ? Names{"save"} : Names{});
            EXPECT_EQ(log.CountErrors(path), 1);
            EXPECT_EQ(log.CountErrors("Input/output error"), 1);
        }
    }
}

// What a flush to the disk saw: a folder, or a regular file and its size, and what the target
// held at that moment.
struct Flush {
    bool folder;
    // Set to 0 for a folder, whose reported size depends on the file system.
    long long size;
    // Empty when the target did not exist at the time of the flush.
    std::optional<std::string> target;
    bool operator==(const Flush&) const = default;
};

// Records every flush through the injected sync function. Flushing the content before the rename
// matters because a power loss could otherwise leave the new name pointing at data that never
// reached the disk; flushing the folder afterwards makes the rename itself durable.
TEST(FilesTest, TheNewContentIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    TempDirectory dir;
    const std::string path = dir.File("save");
    TestSupport::WriteFile(path, "old");
    std::vector<Flush> flushes;
    Files::SetSyncForTesting([&](int fd) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return -1;
        // The target is read during the flush, which shows whether the rename has happened yet.
        flushes.push_back(
            {S_ISDIR(info.st_mode), S_ISDIR(info.st_mode) ? 0 : info.st_size, Files::ReadAllText(path)});
        return ::fsync(fd);
    });

    ASSERT_TRUE(Files::WriteAllTextAtomic(path, "new text"));

    // First the 8 bytes of "new text" are flushed while the target still reads "old", then the
    // folder once the target has the new text.
    EXPECT_EQ(flushes, (std::vector<Flush>{{false, 8, "old"}, {true, 0, "new text"}}));
}

TEST(FilesTest, TheFacadeResetClearsAnInjectedFault) {
    TempDirectory dir;
    Files::SetWriteFaultForTesting(AtomicWriteStep::Rename);
    // If the rename fault survived the reset, the write below would return false.
    Engine::FacadeReset::ResetAll();
    EXPECT_TRUE(Files::WriteAllTextAtomic(dir.File("save"), "text"));
}

TEST(FilesTest, RealFailuresAreLoggedWithTheSystemReason) {
    TempDirectory dir;
    LogCapture log;
    Files::CreateDirectories(dir.Path() / "folder");

    // The atomic write does not create missing parent folders.
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir.File("missing/save"), "text"));
    EXPECT_EQ(log.CountErrors("No such file or directory"), 1);
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir.File("folder"), "text"));
    EXPECT_EQ(log.CountErrors("Is a directory"), 1);
    EXPECT_TRUE(Files::DirectoryExists(dir.Path() / "folder"));
    EXPECT_EQ(Files::ReadAllText(dir.Path() / "folder"), std::nullopt);
    // The log spans the whole test, so this is the second such error: one from the write and one
    // from the read. Reading a folder is logged, unlike reading a missing file.
    EXPECT_EQ(log.CountErrors("Is a directory"), 2);
    EXPECT_EQ(Files::ListDirectory(dir.Path()), Names{"folder"});
}

TEST(FilesTest, MissingThingsAreAnswersNotErrors) {
    TempDirectory dir;
    LogCapture log;
    const std::string path = dir.File("absent");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path), std::nullopt);
    EXPECT_EQ(Files::ReadAllText(dir.File("absent/below")), std::nullopt);
    // Deleting succeeds when the file is already gone, so callers need not check first.
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_TRUE(Files::ListDirectory(path).empty());
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST(FilesTest, DirectoriesAreCreatedListedAndFilesDeletedAndMoved) {
    TempDirectory dir;
    LogCapture log;
    ASSERT_TRUE(Files::CreateDirectories(dir.Path() / "a/b"));
    TestSupport::WriteFile(dir.Path() / "a/z", "z");
    TestSupport::WriteFile(dir.Path() / "a/c", "c");
    // The list is sorted by name, not by creation (z was written before c), and it includes the
    // folder b.
    EXPECT_EQ(Files::ListDirectory(dir.Path() / "a"), (Names{"b", "c", "z"}));

    // A move never replaces what is already there.
    EXPECT_FALSE(Files::Move(dir.Path() / "a/c", dir.Path() / "a/z"));
    EXPECT_EQ(log.CountErrors("File exists"), 1);
    // This also shows that the refused move left its source in place.
    EXPECT_TRUE(Files::Move(dir.Path() / "a/c", dir.Path() / "a/d"));
    EXPECT_EQ(Files::ReadAllText(dir.Path() / "a/d"), "c");

    EXPECT_TRUE(Files::Delete(dir.Path() / "a/d"));
    EXPECT_FALSE(Files::Exists(dir.Path() / "a/d"));
    EXPECT_EQ(Files::ListDirectory(dir.Path() / "a"), (Names{"b", "z"}));
}

}  // namespace
