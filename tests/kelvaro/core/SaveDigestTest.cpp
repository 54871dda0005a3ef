#include "kelvaro/core/SaveDigest.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Sha256.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Kelvaro::Core::SaveDigest;
using Check = SaveDigest::Check;

// Only a well-formed record that names other bytes makes a file damaged: a record a crash cut
// short must never throw a good save away.
TEST(SaveDigestTest, OnlyAWellFormedRecordOfOtherBytesIsAMismatch) {
    const std::string stored = "dQBkAF8A";
    const std::string digest = Engine::Sha256::HexOf(stored);
    std::string upper = digest;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    struct Case {
        const char* what;
        std::optional<std::string> record;  // none: no record file
        Check expected;
    };
    const Case cases[] = {
        {"no record", std::nullopt, Check::Missing},
        {"an empty record", "", Check::Missing},
        {"a record cut short", digest.substr(0, 63), Check::Missing},
        {"not hexadecimal", std::string(64, 'z'), Check::Missing},
        {"as written", digest + "\n", Check::Matches},
        {"in capitals, without the line break", upper, Check::Matches},
        {"of other bytes", Engine::Sha256::HexOf("dQBkAF8B") + "\n", Check::Mismatch},
    };
    TestSupport::LogCapture log;
    TestSupport::TempDirectory folder;
    const auto file = folder.Path() / "save";
    TestSupport::WriteFile(file, stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Files::Delete(SaveDigest::PathOf(file));
        if (c.record) TestSupport::WriteFile(SaveDigest::PathOf(file), *c.record);
        EXPECT_EQ(SaveDigest::Verify(file, stored), c.expected);
    }
    ASSERT_TRUE(SaveDigest::Record(file, stored));
    EXPECT_EQ(Engine::Files::ReadAllText(SaveDigest::PathOf(file)), digest + "\n");
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
