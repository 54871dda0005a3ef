/*
 * Tests where the application puts its data and state folders and what its settings return to
 * after a reset. The folder test changes real environment variables of the process, so a small
 * guard object records the old values and puts them back after each case. Both tests work on the
 * application's static state and reset it themselves.
 */
#include <cstdlib>
#include <optional>
#include <regex>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "support/TempDirectory.h"

namespace {

using Engine::Application;

// Sets environment variables for one test and puts the old values back afterwards.
class Environment {
public:
    // A saved value without content means the variable did not exist before, so it is removed
    // again and not left behind as an empty one.
    ~Environment() {
        for (const auto& [name, value] : _saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // The old value is copied into a string before the variable changes, because the pointer
        // from getenv may not survive the setenv below.
        const char* old = std::getenv(name.c_str());
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(ApplicationTest, FoldersFollowTheFlagThenXdgThenHome) {
    struct Case {
        const char* what;
        std::optional<std::string> dataDirFlag, xdgData, xdgState;
        std::string expectedData, expectedState;  // relative to the test folder
    };
    const TestSupport::TempDirectory dir;
    const std::string root = dir.Path().string();
    // The flag is used as it stands, while an XDG folder gets /dunvarra added. In the first case
    // the flag beats XDG_DATA_HOME, yet the state folder still falls back to HOME: the flag moves
    // the data only. Empty and relative XDG values count as unset.
    const Case cases[] = {
        {"flag", root + "/flag", root + "/xdg", std::nullopt, "flag", "home/.local/state/dunvarra"},
        {"xdg", std::nullopt, root + "/xdg", root + "/xdgstate", "xdg/dunvarra", "xdgstate/dunvarra"},
        {"unset", std::nullopt, std::nullopt, std::nullopt, "home/.local/share/dunvarra",
         "home/.local/state/dunvarra"},
        {"empty", std::nullopt, "", "", "home/.local/share/dunvarra", "home/.local/state/dunvarra"},
        {"relative xdg is ignored", std::nullopt, "relative", "relative", "home/.local/share/dunvarra",
         "home/.local/state/dunvarra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment;
        environment.Set("HOME", root + "/home");
        environment.Set("XDG_DATA_HOME", c.xdgData);
        environment.Set("XDG_STATE_HOME", c.xdgState);
        // Clears what the case before left, such as its flag. The flag must be set after this
        // call, or the reset would drop it.
        Application::Reset();
        if (c.dataDirFlag) Application::SetPersistentDataPath(*c.dataDirFlag);

        EXPECT_EQ(Application::PersistentDataPath(), root + "/" + c.expectedData);
        EXPECT_EQ(Application::StateDirectory(), root + "/" + c.expectedState);
        // Nothing in this test creates these folders, so finding them shows that the application
        // makes them itself.
        EXPECT_TRUE(Engine::Files::DirectoryExists(root + "/" + c.expectedData));
        EXPECT_TRUE(Engine::Files::DirectoryExists(root + "/" + c.expectedState));
    }
}

TEST(ApplicationTest, SettingsStartAtTheirDefaultsAfterAReset) {
    // Each value differs from its default, so a setting that the reset missed would show. They are
    // read back first to prove that the setters took effect.
    Application::SetTargetFrameRate(60);
    Application::SetMultiTouchEnabled(false);
    Application::SetSleepTimeout(Application::NeverSleep);
    // Only records the request; the test carries on and reads it back.
    Application::Quit();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Application::MultiTouchEnabled());
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);
    EXPECT_TRUE(Application::IsQuitRequested());

    Engine::FacadeReset::ResetAll();
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_TRUE(Application::MultiTouchEnabled());
    EXPECT_EQ(Application::SleepTimeout(), Application::SystemSetting);
    EXPECT_FALSE(Application::IsQuitRequested());
    // The whole text must match: three groups of digits with dots between, so a suffix such as
    // 1.2.3-beta would fail.
    EXPECT_TRUE(std::regex_match(std::string(Application::Version()), std::regex(R"(\d+\.\d+\.\d+)")));
}

}  // namespace
