// The opening's pacing through the executable: the engaged player beats the first boss within the
// tables' bounds, and a player who only watches (no input, auto battle off) clears the first stages.
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/JsonValue.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

// Game seconds at which the CSV's `stage` was first reached; -1 when it was not.
double ReachedAt(const std::string& csv, int stage) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    const std::string prefix = std::to_string(stage) + ",";
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
    return -1.0;
}

// The first boss stage is 5: it is beaten when stage 6 is first reached.
TEST(PacingTest, TheEngagedPlayerBeatsTheFirstBossBetweenThreeAndTenMinutesIn) {
#ifdef DUNVARRA_SANITIZED_BUILD
    GTEST_SKIP() << "ten minutes of game time take too long under the sanitizers; the release build runs it";
#endif
    auto watched = std::async(std::launch::async, [] {
        const TestSupport::TempDirectory data;
        // Ten minutes with no input and auto battle off: the player character still fights.
        return TestSupport::RunGame(
            {"--headless", "--frames", "36000", "--seed", "1", "--data-dir", data.Path().string()});
    });
    const TestSupport::GameRun run =
        TestSupport::RunGame({"--simulate", "0.17", "--spend", "player", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const double beaten = ReachedAt(run.out, 6);
    EXPECT_GE(beaten, 180.0) << run.out;
    EXPECT_LE(beaten, 600.0) << run.out;
    EXPECT_GT(ReachedAt(run.out, 5), 0.0);
    // The engaged player used the menus: it drew cards and its power grew by orders of magnitude.
    const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    std::vector<std::string> cells;
    std::istringstream fields(last);
    for (std::string cell; std::getline(fields, cell, ',');)
        cells.push_back(cell);
    ASSERT_EQ(cells.size(), 16u) << last;
    EXPECT_GT(std::stoll(cells[14]), 0) << "cards drawn";
    EXPECT_GT(cells[13].size(), 8u) << "total power";

    const TestSupport::GameRun watch = watched.get();
    ASSERT_EQ(watch.status, 0) << watch.err;
    const std::optional<Engine::JsonValue> report = Engine::JsonValue::Parse(watch.out);
    ASSERT_TRUE(report) << watch.out;
    const Engine::JsonValue* farthest = report->Find("battle")->Find("farthestStage");
    ASSERT_NE(farthest, nullptr) << watch.out;
    EXPECT_GE(std::stoi(farthest->Text()), 5) << "stages 1 to 4 cleared by watching: " << watch.out;
}

}  // namespace
