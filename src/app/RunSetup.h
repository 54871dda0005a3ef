#pragma once

#include <memory>

#include "app/BattleWatch.h"
#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "engine/FrameLoop.h"
#include "engine/ScreenCaptureSource.h"
#include "engine/io/LogFile.h"

namespace App {

/// Seeds the random source (with the options' seed, else from the clock, logged), points the folders where
/// the options say, registers the scenes and loads the first one (or the scenario the options name). Records
/// the seed in `report`; false, with `report.error` set, when the first scene or the scenario does not exist.
bool PrepareRun(const LaunchOptions& options, RunReport& report);

/// The run's log file in the state folder. Open it first, so that the whole run is in it, and keep
/// it until the run has ended.
std::unique_ptr<Engine::LogFile> OpenLogFile();

/// Makes the log redact the chat token from its first line on; every mode of the program calls it
/// before it logs anything.
void KeepSecretsOutOfTheLog();

/// Gives the error reports a screen to capture for as long as it lives.
class ScreenCaptureScope {
public:
    explicit ScreenCaptureScope(std::shared_ptr<Engine::ScreenCaptureSource> screen);
    ~ScreenCaptureScope();
    ScreenCaptureScope(const ScreenCaptureScope&) = delete;
    ScreenCaptureScope& operator=(const ScreenCaptureScope&) = delete;
};

/// Reads the battle's figures, tells every behaviour that the application quits (which saves),
/// fills in what the run did, its saves' health included, and removes the run's objects.
void FinishRun(const Engine::FrameLoop& loop, const BattleWatch& battle, RunReport& report);

/// For the executable's headless and simulation runs: FinishRun leaves the game's objects to the
/// end of the process, which ExitNow then ends without taking them down one by one (thousands of
/// pooled objects, half of a short run's time). In-process callers (tests, benchmarks) leave it
/// off and get the full teardown.
void SetFastExit(bool fast);
/// Ends the process with `status`: the standard streams flushed, no destructor run. Only once the
/// run is over: its saves written, its log file closed, its report printed.
[[noreturn]] void ExitNow(int status);

}  // namespace App
