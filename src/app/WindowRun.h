#pragma once

#include "app/LaunchOptions.h"
#include "app/RunReport.h"

namespace App {

/// Opens the window and plays on the real clock (or the fixed-step one) until the window is
/// closed, the game quits or the frame limit is reached; saves the requested screenshot on the
/// way. The report's error says why when the window cannot be opened.
RunReport RunWindow(const LaunchOptions& options);

}  // namespace App
