#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "../../../fuzz/SaveLoaderFuzzCase.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder in memory where there is one: each input costs a dozen flushed writes.
class MemoryScratch {
public:
    MemoryScratch() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "dunvarra-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
        _path = pattern;
    }
    ~MemoryScratch() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The seed corpus (real saves) and every input the fuzzer ever broke the loader with.
TEST(SaveLoaderFuzzCasesTest, EveryKeptInputLoadsAndReadsBack) {
    const MemoryScratch scratch;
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
