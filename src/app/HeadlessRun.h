#pragma once

#include "app/LaunchOptions.h"
#include "app/RunReport.h"

namespace App {

/// Runs the game on the null backend and the fixed-step clock until the frame limit (or a quit).
RunReport RunHeadless(const LaunchOptions& options);

}  // namespace App
