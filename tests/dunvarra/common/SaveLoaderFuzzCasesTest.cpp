#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../../../fuzz/SaveLoaderFuzzCase.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// The seed corpus (real saves) and every input the fuzzer ever broke the loader with.
TEST(SaveLoaderFuzzCasesTest, EveryKeptInputLoadsAndReadsBack) {
    TestSupport::TempDirectory scratch;
    const SaveFuzz::Environment environment(scratch.Path());
    int replayed = 0;
    for (const char* folder : {"fuzz/corpus", "fuzz/regressions"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(DUNVARRA_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
            const std::string input = *Engine::Files::ReadAllText(entry.path());
            EXPECT_EQ(SaveFuzz::RunInput(environment, reinterpret_cast<const std::uint8_t*>(input.data()),
                                         input.size()),
                      "")
                << entry.path();
            ++replayed;
        }
    }
    EXPECT_GE(replayed, 24);
}

}  // namespace
