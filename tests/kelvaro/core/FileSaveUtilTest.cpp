/*
 * Checks saving and loading of small text files, with name and content each optionally stored as
 * Base64 of their UTF-16 bytes. Every test gets its own temporary folder as the persistent data
 * path and a log capture, so it can compare the raw file, the value loaded back and the messages
 * written. Failures are provoked by empty names, by a damaged file and by faults injected into the
 * write steps.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Files;
using Kelvaro::Core::FileSaveUtil;
using ReadState = FileSaveUtil::ReadState;
using TestSupport::LogCapture;
using TestSupport::TempDirectory;

class FileSaveUtilTest : public testing::Test {
protected:
    // Must run before the first Save or Load, which find their folder through this path.
    void SetUp() override { Engine::Application::SetPersistentDataPath(_dir.Path().string()); }

    TempDirectory _dir;
    LogCapture _log;
};

TEST_F(FileSaveUtilTest, EncodedNameAndContentRoundTrip) {
    // The first flag encodes the file name, the second the content. The raw file is read under its
    // encoded name, so a mistake made alike in Save and Load would still show.
    EXPECT_TRUE(FileSaveUtil::Save("ud_Battle", "{\"Stage\":1}", true, true));
    EXPECT_EQ(Files::ReadAllText(_dir.File("dQBkAF8AQgBhAHQAdABsAGUA")), "ewAiAFMAdABhAGcAZQAiADoAMQB9AA==");
    EXPECT_EQ(FileSaveUtil::Load("ud_Battle", true, true), "{\"Stage\":1}");

    EXPECT_TRUE(FileSaveUtil::Save("plain.txt", "as is", false, false));
    EXPECT_EQ(Files::ReadAllText(_dir.File("plain.txt")), "as is");
    EXPECT_EQ(FileSaveUtil::Load("plain.txt", false, false), "as is");

    // The two flags are kept apart: an encoded name over a plain text, and the reverse.
    EXPECT_TRUE(FileSaveUtil::Save("ab", "cd", true, false));
    EXPECT_EQ(Files::ReadAllText(_dir.File("YQBiAA==")), "cd");
    EXPECT_TRUE(FileSaveUtil::Save("ab", "cd", false, true));
    EXPECT_EQ(Files::ReadAllText(_dir.File("ab")), "YwBkAA==");
    // The pair of codings, name first and then content, says the same as the flags false and true.
    EXPECT_EQ(FileSaveUtil::Load("ab", {FileSaveUtil::Coding::Plain, FileSaveUtil::Coding::Base64}), "cd");
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(FileSaveUtilTest, EmptyNamesAndTextsAreReported) {
    EXPECT_FALSE(FileSaveUtil::Save("", "x", true, true));
    EXPECT_EQ(_log.Errors(),
              std::vector<std::string>{"[Kelvaro.Core.FileSaveUtil.Save] 파일명이 비어있습니다."});
    EXPECT_EQ(FileSaveUtil::Load("", true, true), "");
    EXPECT_TRUE(_log.Contains("[Kelvaro.Core.FileSaveUtil.Load] 파일명이 비어있습니다."));

    // Drops the two errors above so that the next comparison sees the message about empty text
    // alone.
    _log.Clear();
    // An empty text is worth a message but no failure: the file is written, and Read reports it as
    // read rather than missing.
    EXPECT_TRUE(FileSaveUtil::Save("empty", "", true, true));
    EXPECT_EQ(_log.Others(),
              std::vector<std::string>{"[Kelvaro.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."});
    EXPECT_EQ(FileSaveUtil::Read("empty", FileSaveUtil::Encoded).state, ReadState::Read);
}

TEST_F(FileSaveUtilTest, TellsAMissingFileFromAnUnreadableOne) {
    // A missing file is a normal answer and logs nothing, unlike the damaged one below.
    EXPECT_EQ(FileSaveUtil::Read("ud_Battle", FileSaveUtil::Encoded).state, ReadState::Missing);
    EXPECT_TRUE(_log.Entries().empty());

    // Written directly under the encoded name, since Save could not produce content that fails to
    // decode.
    TestSupport::WriteFile(_dir.File("dQBkAF8AQgBhAHQAdABsAGUA"), "not base64!");
    const FileSaveUtil::ReadResult result = FileSaveUtil::Read("ud_Battle", FileSaveUtil::Encoded);
    EXPECT_EQ(result.state, ReadState::Unreadable);
    // Load returns an empty string here, as it does for an empty name, so a caller who must tell
    // the cases apart needs Read and its state.
    EXPECT_EQ(FileSaveUtil::Load("ud_Battle", true, true), "");
    EXPECT_TRUE(_log.Contains("[FileSaveUtil - Load] "));
    EXPECT_TRUE(_log.Contains("\n\nat Kelvaro.Core.FileSaveUtil.Load"));
}

TEST_F(FileSaveUtilTest, AFailedWriteKeepsTheOldFileAndIsLogged) {
    ASSERT_TRUE(FileSaveUtil::Save("ud_Battle", "old", true, true));
    // These four steps come before the new file has replaced the old one, so a fault in any of
    // them must leave "old" readable.
    for (const auto step : {Engine::AtomicWriteStep::Create, Engine::AtomicWriteStep::Write,
                            Engine::AtomicWriteStep::Flush, Engine::AtomicWriteStep::Rename}) {
        // Cleared per step, so that an earlier step's message cannot satisfy the check for this
        // one.
        _log.Clear();
        Files::SetWriteFaultForTesting(step);
        EXPECT_FALSE(FileSaveUtil::Save("ud_Battle", "new", true, true));
        // The fault is a static setting and is switched off again, so it does not reach later
        // writes.
        Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
        EXPECT_EQ(FileSaveUtil::Load("ud_Battle", true, true), "old");
        EXPECT_TRUE(_log.Contains("[FileSaveUtil - Save] ")) << static_cast<int>(step);
    }
    // A folder flush that fails comes after the rename: the new text is in place.
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::DirectoryFlush);
    EXPECT_TRUE(FileSaveUtil::Save("ud_Battle", "new", true, true));
    Files::SetWriteFaultForTesting(Engine::AtomicWriteStep::None);
    EXPECT_EQ(FileSaveUtil::Load("ud_Battle", true, true), "new");
    // No temporary is left behind by any of the failures.
    EXPECT_EQ(Files::ListDirectory(_dir.Path()), std::vector<std::string>{"dQBkAF8AQgBhAHQAdABsAGUA"});
}

}  // namespace
