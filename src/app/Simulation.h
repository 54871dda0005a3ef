#pragma once

#include <iosfwd>

#include "app/LaunchOptions.h"

namespace App {

/// The balance simulation: plays the game headless with auto battle for `simulateHours` of game
/// time on the fixed-step clock, spends gold by the options' policy, writes one CSV row per stage
/// first reached to `csv` and progress lines to `progress`. Starts from a fresh save in a
/// temporary folder unless the options name a data folder. Returns the exit status.
int RunSimulation(const LaunchOptions& options, std::ostream& csv, std::ostream& progress);

}  // namespace App
