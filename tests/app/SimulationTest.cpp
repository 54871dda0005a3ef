#include <cerrno>
#include <filesystem>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "app/Simulation.h"
#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

TEST(SimulationOptionsTest, ReadsTheHoursAndThePolicyAndRefusesTheRest) {
    const auto parsed = App::ParseLaunchOptions({"--simulate", "2.5", "--spend", "greedy", "--seed", "3"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.simulateHours, 2.5);
    EXPECT_EQ(parsed.options.spendPolicy, App::SpendPolicy::Greedy);
    EXPECT_EQ(App::ParseLaunchOptions({"--simulate", "1"}).options.spendPolicy, App::SpendPolicy::None);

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
    const TestSupport::GameRun greedy = Simulate("greedy");
    const TestSupport::GameRun none = noneRun.get();
    EXPECT_EQ(greedyAgain.get().out, greedy.out) << "same seed, same rows";
    for (const TestSupport::GameRun* run : {&none, &greedy}) {
        ASSERT_EQ(run->status, 0) << run->err;
        EXPECT_NE(run->err.find("simulate: done, 0:00:36 of game time"), std::string::npos) << run->err;
        const auto rows = CsvRows(run->out);
        ASSERT_GE(rows.size(), 3u) << run->out << "a header and two stages at least";
        ASSERT_EQ(rows[0].size(), 11u);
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
}

// 36 s of the greedy policy from a fresh save, in this process, the data folder named or not;
// the flushes to the disk go through `sync`.
struct InProcessRun {
    int status = 0;
    std::string csv, progress;
};
InProcessRun SimulateHere(const std::string& dataDir, std::function<int(int)> sync) {
    Engine::FacadeReset::ResetAll();  // a second run in the same test starts afresh too
    Engine::Files::SetSyncForTesting(std::move(sync));
    Engine::Resources::SetRoot(DUNVARRA_SOURCE_DIR "/data");
    Engine::Log::SetEchoToStandardError(false);
    App::LaunchOptions options;
    options.simulateHours = 0.01;
    options.spendPolicy = App::SpendPolicy::Greedy;
    options.seed = 1;
    options.seedGiven = true;
    options.dataDir = dataDir;
    std::ostringstream csv, progress;
    InProcessRun run;
    run.status = App::RunSimulation(options, csv, progress);
    run.csv = csv.str();
    run.progress = progress.str();
    return run;
}

// The rows of a seed are the committed ones: a change meant to leave the game as it plays (a
// faster frame, saves that wait for no disk) must leave them byte for byte. A change of the
// tables or of the rules changes them on purpose; then regenerate the file with (one line)
//   build/release/src/dunvarra --simulate 0.01 --spend greedy --seed 1
//       > tests/data/simulation/greedy-seed1-36s.csv
// and say in the commit why the rows moved. No save waits for the disk in the temporary folder.
TEST(SimulationTest, TheRowsOfASeedAreTheCommittedOnesAndNoSaveWaitsForTheDisk) {
    const std::optional<std::string> expected =
        Engine::Files::ReadAllText(DUNVARRA_SOURCE_DIR "/tests/data/simulation/greedy-seed1-36s.csv");
    ASSERT_TRUE(expected);
    int flushes = 0;
    const InProcessRun run = SimulateHere("", [&flushes](int) { return ++flushes, 0; });
    ASSERT_EQ(run.status, 0) << run.progress;
    EXPECT_EQ(run.csv, *expected);
    EXPECT_EQ(flushes, 0);
}

// With a data folder named, the run plays on a copy, its saves wait for no disk, and they reach
// the folder once at the end: one flush for each file and folder there, every save complete; a
// second run goes on from them.
TEST(SimulationTest, ANamedDataFolderIsFlushedOnceAtTheEnd) {
    const TestSupport::TempDirectory data;
    int flushes = 0;
    const InProcessRun run = SimulateHere(data.Path().string(), [&flushes](int) { return ++flushes, 0; });
    ASSERT_EQ(run.status, 0) << run.progress;
    int entries = 1;  // the folder itself
    int saves = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
        ++entries;
        if (!entry.is_regular_file()) continue;
        const std::optional<std::string> text = Engine::Files::ReadAllText(entry.path());
        ASSERT_TRUE(text && !text->empty()) << entry.path();
        ++saves;
    }
    EXPECT_GT(saves, 5);
    EXPECT_EQ(flushes, entries);

    const InProcessRun second = SimulateHere(data.Path().string(), [](int) { return 0; });
    ASSERT_EQ(second.status, 0) << second.progress;
    EXPECT_NE(second.csv, run.csv) << "the second run starts where the first ended";

    // A failed flush at the end is the run's failure, not a silent success.
    const InProcessRun failing = SimulateHere(data.Path().string(), [](int) { return errno = EIO, -1; });
    EXPECT_EQ(failing.status, 5);  // the status of a run whose progress is not saved
    EXPECT_NE(failing.progress.find("could not be written back"), std::string::npos) << failing.progress;
}

}  // namespace
