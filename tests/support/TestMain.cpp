#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"

namespace {
// Every test starts from the start-up state of every static facade.
class ResetFacades : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Engine::FacadeReset::ResetAll(); }
    void OnTestEnd(const testing::TestInfo&) override { Engine::FacadeReset::ResetAll(); }
};

// The platform folders point into a scratch folder, so a test that forgets to choose its own
// data folder still never touches the user's saves.
std::filesystem::path RedirectPlatformFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dunvarra-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    const std::filesystem::path scratch = pattern;
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (scratch / "state").c_str(), 1);
    return scratch;
}
}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path scratch = RedirectPlatformFolders();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetFacades);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return result;
}
