#pragma once

#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "engine/FrameLoop.h"

namespace App {

/// Seeds the random source, points the folders where the options say, registers the scenes and
/// loads the first one. Records the seed in `report`; false, with `report.error` set, when the
/// first scene does not exist.
bool PrepareRun(const LaunchOptions& options, RunReport& report);

/// Tells every behaviour that the application quits and fills in what the run did.
void FinishRun(const Engine::FrameLoop& loop, RunReport& report);

}  // namespace App
