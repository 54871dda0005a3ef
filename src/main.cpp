#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/HeadlessRun.h"
#include "app/HeapSetup.h"
#include "app/LaunchOptions.h"
#include "app/ResourceLookup.h"
#include "app/RunSetup.h"
#include "app/SaveCheck.h"
#include "app/Simulation.h"
#include "app/StandardOutput.h"
#include "app/TableTools.h"
#include "app/WindowRun.h"
#include "engine/Application.h"
#include "engine/io/Log.h"

#ifndef DUNVARRA_VERSION
#define DUNVARRA_VERSION "0.0.0"
#endif

namespace {
// Exit statuses besides 0 (see --help and the manual page).
constexpr int StatusError = 1;
constexpr int StatusUsage = 2;
constexpr int StatusFolderInUse = 4;

// The runs that play write saves; the tools only read, and a simulation without --data-dir has
// a folder of its own.
bool PlaysOnTheDataFolder(const App::LaunchOptions& options) {
    if (options.checkSave || options.checkTables || options.balanceSheet) return false;
    return !options.simulateHours || !options.dataDir.empty();
}

int RunGame(const App::LaunchOptions& options) {
    if (options.checkSave) return App::RunSaveCheck(options);
    if (options.checkTables) return App::RunTableCheck(options, std::cout);
    if (options.balanceSheet) return App::RunBalanceSheet(options, std::cout, std::cerr);
    // Headless and simulation runs end without tearing their objects down, once the run is over;
    // the window run keeps its full teardown.
    App::SetFastExit(options.headless || options.simulateHours.has_value());
    if (options.simulateHours) return App::RunSimulation(options, std::cout, std::cerr);
    const App::RunReport report = options.headless ? App::RunHeadless(options) : App::RunWindow(options);
    if (!report.error.empty()) {
        std::fprintf(stderr, "dunvarra: %s\n", Engine::Log::Cleaned(report.error).c_str());
        return StatusError;
    }
    if (report.unplayable) return StatusError;  // the log said why on stderr
    std::printf("%s\n", Engine::Log::Cleaned(App::ReportJson(report)).c_str());
    return App::ExitStatus(report);
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseLaunchOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dunvarra: %s\nRun 'dunvarra --help' for the options.\n", parsed.error.c_str());
        return StatusUsage;
    }
    App::LaunchOptions options = parsed.options;
    if (options.help) {
        std::fputs(App::UsageText().c_str(), stdout);
        return App::CheckStandardOutput(0);
    }
    if (options.version) {
        std::printf("dunvarra %s\n", DUNVARRA_VERSION);
        return App::CheckStandardOutput(0);
    }
    const App::ResourceLookup lookup = App::ResourceLookup::ForThisProgram(argc > 0 ? argv[0] : "");
    const auto resources = lookup.Resolve(options.resourcesDir);
    if (!resources) {
        std::fprintf(stderr, "dunvarra: %s\n", lookup.NotFoundText().c_str());
        return StatusError;
    }
    options.resourcesDir = resources->string();
    App::PrepareHeapForScene();
    App::KeepSecretsOutOfTheLog();
    std::unique_ptr<App::DataFolderLock> lock;
    if (PlaysOnTheDataFolder(options)) {
        Engine::Application::SetPersistentDataPath(options.dataDir);
        lock = std::make_unique<App::DataFolderLock>(Engine::Application::ResolvePersistentDataPath());
        if (lock->Result() == App::DataFolderLock::Outcome::Taken) {
            App::TellWhyTheGameDoesNotStart(options, lock->RefusalText());
            return StatusFolderInUse;
        }
    }
    const int status = App::CheckStandardOutput(RunGame(options));
    // The saves are written and the output checked: a headless run or a simulation ends here,
    // without tearing its objects down (the kernel lets go of the folder's lock).
    if (options.headless || options.simulateHours) App::ExitNow(status);
    return status;
}
