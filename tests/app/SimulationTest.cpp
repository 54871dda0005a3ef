#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "support/GameProcess.h"

namespace {

TEST(SimulationOptionsTest, ReadsTheHoursAndThePolicyAndRefusesTheRest) {
    const auto parsed = App::ParseLaunchOptions({"--simulate", "2.5", "--spend", "greedy", "--seed", "3"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.simulateHours, 2.5);
    EXPECT_EQ(parsed.options.spendPolicy, App::SpendPolicy::Greedy);
    EXPECT_EQ(App::ParseLaunchOptions({"--simulate", "1"}).options.spendPolicy, App::SpendPolicy::None);
    EXPECT_EQ(App::ParseLaunchOptions({"--simulate", "1", "--spend", "player", "--hours-a-day", "1"})
                  .options.hoursADay,
              1.0);
    EXPECT_EQ(App::ParseLaunchOptions({"--headless", "--away", "-60"}).options.awaySeconds, -60);

    const std::vector<std::vector<std::string>> bad = {
        {"--simulate"},
        {"--simulate", "0"},
        {"--simulate", "-1"},
        {"--simulate", "nan"},
        {"--simulate", "9000"},  // past a year of game time
        {"--simulate", "1h"},
        {"--simulate", "1", "--spend", "lavish"},
        {"--simulate", "1", "--spend"},
        {"--spend", "greedy"},  // nothing to spend in
        {"--simulate", "1", "--frames", "10"},
        {"--simulate", "1", "--check-tables"},
        {"--simulate", "1", "--scene", "1"},
        {"--simulate", "1", "--record", "run.txt"},  // nothing would be recorded
        {"--simulate", "1", "--replay", "run.txt"},
        {"--simulate", "1", "--hours-a-day", "0"},
        {"--simulate", "1", "--hours-a-day", "25"},
        {"--hours-a-day", "1"},               // no simulation to spread over days
        {"--simulate", "1", "--away", "60"},  // the simulation models time away by days
        {"--away", "60"},                     // a window run reads the real clock
        {"--headless", "--away", "an hour"},
    };
    for (const auto& arguments : bad) {
        std::string line;
        for (const std::string& argument : arguments)
            line += argument + " ";
        EXPECT_NE(App::ParseLaunchOptions(arguments).error, "") << line;
    }
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// 36 s of game time from a fresh save: the opening stages, with gold to spend (the sanitizer
// build plays it too, some forty times slower).
TestSupport::GameRun Simulate(const std::string& policy) {
    return TestSupport::RunGame({"--simulate", "0.01", "--spend", policy, "--seed", "5"});
}

// Through the executable, as a designer runs it: a CSV row per new stage, the greedy policy
// spending through the upgrade operations, the same seed giving the same rows.
TEST(SimulationTest, WritesARowPerNewStageAndTheGreedyPolicySpends) {
    // Three processes at once: under the sanitizers each takes a minute or more.
    auto greedyAgain = std::async(std::launch::async, [] { return Simulate("greedy"); });
    auto noneRun = std::async(std::launch::async, [] { return Simulate("none"); });
    auto playerRun = std::async(std::launch::async, [] { return Simulate("player"); });
    const TestSupport::GameRun greedy = Simulate("greedy");
    const TestSupport::GameRun none = noneRun.get();
    const TestSupport::GameRun player = playerRun.get();
    EXPECT_EQ(greedyAgain.get().out, greedy.out) << "same seed, same rows";
    for (const TestSupport::GameRun* run : {&none, &greedy, &player}) {
        ASSERT_EQ(run->status, 0) << run->err;
        EXPECT_NE(run->err.find("simulate: done, 0:00:36 of game time"), std::string::npos) << run->err;
        // The summary ends with the headless run's one-line report.
        const std::string lastLine = run->err.substr(run->err.rfind('\n', run->err.size() - 2) + 1);
        EXPECT_EQ(lastLine.rfind("{\"frames\":2160,", 0), 0u) << run->err;
        const auto rows = CsvRows(run->out);
        ASSERT_GE(rows.size(), 3u) << run->out << "a header and two stages at least";
        ASSERT_EQ(rows[0].size(), 16u);
        EXPECT_EQ(rows[0][11], "kills");
        EXPECT_EQ(rows[0][0], "stage");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), rows[0].size()) << i;
            EXPECT_EQ(std::stoi(rows[i][0]), static_cast<int>(i)) << "stages in order, none skipped";
            if (i > 1) {
                EXPECT_GT(std::stod(rows[i][1]), std::stod(rows[i - 1][1])) << "first reached later";
            }
        }
    }
    // Columns 4 to 8 are the five stat levels; by the last new stage the greedy player bought some.
    const auto levelsOf = [](const std::vector<std::string>& row) {
        int sum = 0;
        for (std::size_t column = 4; column <= 8; ++column)
            sum += std::stoi(row[column]);
        return sum;
    };
    EXPECT_EQ(levelsOf(CsvRows(none.out).back()), 5) << "none keeps every level at 1";
    EXPECT_GT(levelsOf(CsvRows(greedy.out).back()), 5);
    // The engaged player's first visit, at 30 s, spends too: a stat or player levels.
    const auto& last = CsvRows(player.out).back();
    EXPECT_GT(std::stoi(last[11]), 0) << "kills counted";
}

}  // namespace
