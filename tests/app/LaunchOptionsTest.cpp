/*
 * Covers the way from command line to finished run in two halves. The parsing tests hand argument
 * lists to the parser and compare the options or the error text that come back, starting no run.
 * The headless tests skip the parser: they fill in the options by hand, play a short run inside
 * the test process and read the report it returns. Each of them fixes the seed and sets its own
 * frame count, which decides how far the run gets, from two frames up to the switch into the
 * battle.
 */
#include <link.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "app/LaunchOptions.h"
#include "content/SpriteArt.h"
#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/io/LogFile.h"
#include "engine/ui/Sprites.h"

namespace {

// The file names of the shared libraries loaded into this process.
std::set<std::string> LoadedLibraries() {
    std::set<std::string> names;
    // The C callback can't capture, so the set travels through the void pointer. The loader calls
    // it once per loaded object and stops at the first nonzero return, hence the 0.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is
            // kept: "/usr/lib/libz.so.1" becomes "libz.so.1", while "libz.so.1" stays as it is.
            static_cast<std::set<std::string>*>(data)->insert(path.substr(path.rfind('/') + 1));
            return 0;
        },
        &names);
    return names;
}

TEST(LaunchOptionsTest, ReadsEveryFlag) {
    const auto parsed = App::ParseLaunchOptions({"--headless", "--frames", "10", "--seed", "42", "--data-dir",
                                                 "/tmp/d", "--resources", "/tmp/r", "--auto", "--no-hud"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 10);
    EXPECT_EQ(parsed.options.seed, 42u);
    EXPECT_TRUE(parsed.options.seedGiven);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.resourcesDir, "/tmp/r");
    EXPECT_TRUE(parsed.options.autoPlay);
    EXPECT_FALSE(parsed.options.hud);
    EXPECT_TRUE(App::ParseLaunchOptions({"--headless"}).options.hud);
    // A simulation accepts the flag without --headless; on its own the flag is rejected, as the
    // table of bad arguments below checks.
    EXPECT_EQ(App::ParseLaunchOptions({"--simulate", "1", "--no-hud"}).error, "");
}

// A value may be joined to its option with '='; the joined form reads exactly as the other.
TEST(LaunchOptionsTest, ReadsJoinedValuesAsSeparateOnes) {
    const auto joined = App::ParseLaunchOptions(
        {"--headless", "--frames=10", "--seed=42", "--data-dir=/tmp/a=b", "--scene=interface-list"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.options.frames, 10);
    EXPECT_EQ(joined.options.seed, 42u);
    // Only the first '=' separates option from value, so a path may hold further ones.
    EXPECT_EQ(joined.options.dataDir, "/tmp/a=b");
    EXPECT_EQ(joined.options.scenario, "interface-list");
    EXPECT_EQ(App::ParseLaunchOptions({"--headless=1"}).error, "--headless takes no value");
    EXPECT_EQ(App::ParseLaunchOptions({"--fly=high"}).error, "unknown option: --fly");
    // An empty joined value is refused just like an empty separate one.
    EXPECT_EQ(App::ParseLaunchOptions({"--data-dir="}).error, "--data-dir needs a folder");
}

TEST(LaunchOptionsTest, ReadsTheWindowFlags) {
    const auto parsed = App::ParseLaunchOptions(
        {"--fixed-step", "--screenshot", "/tmp/s.png", "--screenshot-frame", "12", "--scene", "1", "--fps"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_TRUE(parsed.options.fixedStep);
    EXPECT_EQ(parsed.options.screenshotPath, "/tmp/s.png");
    EXPECT_EQ(parsed.options.screenshotFrame, 12);
    EXPECT_EQ(parsed.options.scene, 1);
    EXPECT_TRUE(parsed.options.showFps);
    // Frames count from 1 here: that is the default, and 0 is refused.
    EXPECT_EQ(App::ParseLaunchOptions({"--screenshot", "a.png"}).options.screenshotFrame, 1);
    const auto scenario = App::ParseLaunchOptions({"--scene", "interface-list"});
    // One option fills one of two fields: a number goes to the scene index, a known scenario name
    // to the scenario, and the other field stays unset.
    EXPECT_EQ(scenario.options.scenario, "interface-list");
    EXPECT_EQ(scenario.options.scene, std::nullopt);
}

TEST(LaunchOptionsTest, RejectsWhatItCannotRead) {
    // Numbers must be whole and in range: "12x" has a tail, " 1" a leading space that the C
    // conversion functions would skip, and 4294967296 is 2^32, one more than 32 unsigned bits
    // hold.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--seed", "4294967296"},
        {"--seed", " 1"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--fly"},
        {"--screenshot"},
        {"--screenshot-frame", "0"},
        {"--scene", "-1"},
        {"--scene", "one"},
        {"--scene"},
        {"--headless", "--screenshot", "a.png"},  // the null backend has no picture
        {"--headless", "--fps"},
        {"--no-hud"},  // a window without its HUD could not be played
        {"--record"},
        {"--replay", ""},
        {"--record", "run.txt", "--replay", "run.txt"},  // the replay would overwrite itself
    };
    for (const auto& arguments : bad) {
        EXPECT_NE(App::ParseLaunchOptions(arguments).error, "") << arguments.front();
    }
}

TEST(HeadlessRunTest, SameSeedSameRunAndAReportOnOneLine) {
    App::LaunchOptions options;
    options.headless = true;
    options.frames = 90;
    options.seed = 3;
    options.seedGiven = true;
    const App::RunReport report = App::RunHeadless(options);
    EXPECT_EQ(report.frames, 90);
    // 90 frames at 60 a second make 1.5 seconds.
    EXPECT_NEAR(report.simulatedSeconds, 1.5, 1e-9);
    EXPECT_EQ(report.activeScene, "Loading");
    // Comparing the whole text pins field order and number format too. The battle is null because
    // the run ends while still loading.
    EXPECT_EQ(App::ReportJson(report),
              R"({"frames":90,"simulatedSeconds":1.5,"activeScene":"Loading","seed":3,"battle":null})");
}

TEST(HeadlessRunTest, TheLoadingSceneStartsUpAndSwitchesToTheBattleWithALogFileOfTheRun) {
    App::LaunchOptions options;
    options.headless = true;
    // 90 frames end in the loading scene and 130 already reach the battle, so 200 goes well past
    // the switch.
    options.frames = 200;
    options.seed = 1;
    options.seedGiven = true;
    const App::RunReport report = App::RunHeadless(options);
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.activeScene, "Battle");
    EXPECT_TRUE(Engine::Files::Exists(Engine::Application::StateDirectory() + "/" +
                                      std::string(Engine::LogFile::FileName)));
    // Nothing headless reads pixels, so the pictures were laid out but never painted.
    EXPECT_FALSE(Engine::UI::Sprites::Load(Content::SpriteArt::Frame)->texture->Painted());
}

TEST(HeadlessRunTest, LoadsNeitherTheWindowNorTheSoundNorTheNetworkLibraries) {
    // Only what this run loads counts: ctest gives every test a process of its own, and a library
    // an earlier test of the same process loaded is not this run's doing.
    const std::set<std::string> before = LoadedLibraries();
    App::LaunchOptions options;
    options.headless = true;
    options.frames = 130;  // through the loading scene into the battle
    options.seed = 1;
    options.seedGiven = true;
    EXPECT_EQ(App::RunHeadless(options).activeScene, "Battle");
    for (const std::string& name : LoadedLibraries()) {
        if (before.count(name) != 0) continue;
        // A substring match, since library file names carry version suffixes, as in
        // "libSDL2-2.0.so.0".
        for (const char* unwanted : {"libSDL2", "libfontconfig", "libopenal", "libcurl"})
            EXPECT_EQ(name.find(unwanted), std::string::npos) << name << " was loaded by a headless run";
    }
}

TEST(HeadlessRunTest, StartsInTheChosenSceneAndRefusesAnUnknownOne) {
    App::LaunchOptions options;
    options.headless = true;
    options.frames = 2;
    // Starting at build index 1 skips the loading scene, so two frames are enough to be in the
    // battle.
    options.scene = 1;
    options.seed = 1;
    options.seedGiven = true;
    EXPECT_EQ(App::RunHeadless(options).activeScene, "Battle");
    options.scene = 99;
    const App::RunReport report = App::RunHeadless(options);
    EXPECT_EQ(report.error, "there is no scene with build index 99");
    // The refusal comes before the first frame is played.
    EXPECT_EQ(report.frames, 0);
}

TEST(HeadlessRunTest, ShowsAScenarioAloneInASceneOfItsOwn) {
    App::LaunchOptions options;
    options.headless = true;
    options.frames = 2;
    options.scenario = "interface-list";
    options.seed = 1;
    options.seedGiven = true;
    const App::RunReport report = App::RunHeadless(options);
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.activeScene, "interface-list");
    EXPECT_EQ(report.frames, 2);
    // The parser turns unknown names away itself; setting the field directly reaches the run's own
    // check, which answers through the report's error.
    options.scenario = "no-such-scenario";
    EXPECT_EQ(App::RunHeadless(options).error, "there is no scenario called 'no-such-scenario'");
}

}  // namespace
