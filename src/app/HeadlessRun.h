#pragma once

#include <cstdint>
#include <string>

#include "app/LaunchOptions.h"

namespace App {

/// What a headless run did, for its closing report.
struct RunReport {
    std::int64_t frames = 0;
    double simulatedSeconds = 0.0;
    std::string activeScene;
    std::uint32_t seed = 0;
};

/// Runs the game on the null backend and the fixed-step clock until the frame limit (or a quit).
RunReport RunHeadless(const LaunchOptions& options);

/// The report as one line of JSON.
std::string ReportJson(const RunReport& report);

}  // namespace App
