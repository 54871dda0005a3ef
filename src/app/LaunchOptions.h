#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/SimulationPolicy.h"

namespace App {

/// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool autoPlay = false;
    bool checkSave = false;              // inspect the save files, write nothing, print a JSON report
    std::optional<std::int64_t> frames;  // end after this many frames
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;               // persistent data directory; empty: the platform's
    std::string resourcesDir;          // shipped resources; empty: the installed or the build tree's
    bool fixedStep = false;            // the window runs on the fixed-step clock
    std::string screenshotPath;        // empty: no screenshot
    std::int64_t screenshotFrame = 1;  // the frame the screenshot shows, counted from 1
    int windowWidth = 540;             // the window's first size (it can be resized while playing)
    int windowHeight = 960;
    bool showFps = false;       // the window shows the frame-rate readout
    std::optional<int> scene;   // build index of the first scene; default: the loading scene
    std::string scenario;       // a scenario shown alone instead of the game's scenes
    bool checkTables = false;   // check the static tables, print each problem and exit
    bool balanceSheet = false;  // print the balance sheet of the static tables as CSV and exit
    std::optional<std::pair<int, int>> sheetStages;  // first and last stage of the sheet
    std::optional<int> sheetLevels;                  // graph levels of the sheet
    std::string recordPath;                          // write the run's input here (fixed-step runs)
    std::string replayPath;                          // feed the input recorded here back in
    // The balance simulation: --simulate HOURS of game time, spending by --spend.
    std::optional<double> simulateHours;
    SpendPolicy spendPolicy = SpendPolicy::None;
    bool spendGiven = false;
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was understood
};

/// Reads the arguments after the program name.
ParseResult ParseLaunchOptions(const std::vector<std::string>& arguments);

/// The text printed by --help.
std::string UsageText();

}  // namespace App
