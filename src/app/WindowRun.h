#pragma once

#include <string>

#include "app/LaunchOptions.h"
#include "app/RunReport.h"

namespace App {

/// Opens the window and plays on the real clock (or the fixed-step one) until the window is
/// closed, the game quits or the frame limit is reached; saves the requested screenshot on the
/// way. The report's error says why when the window cannot be opened.
RunReport RunWindow(const LaunchOptions& options);

/// Says on stderr why the game does not start, and in a message box too when it would have
/// opened a window (a player who started it from the desktop sees no terminal).
void TellWhyTheGameDoesNotStart(const LaunchOptions& options, const std::string& text);

}  // namespace App
