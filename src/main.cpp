#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/LaunchOptions.h"
#include "app/ResourceLookup.h"
#include "app/RunSetup.h"
#include "app/SaveCheck.h"
#include "app/Simulation.h"
#include "app/TableTools.h"
#include "app/WindowRun.h"
#include "engine/io/Log.h"

#ifndef DUNVARRA_VERSION
#define DUNVARRA_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseLaunchOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dunvarra: %s\n%s", parsed.error.c_str(), App::UsageText().c_str());
        return 2;
    }
    App::LaunchOptions options = parsed.options;
    if (options.help) {
        std::fputs(App::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("dunvarra %s\n", DUNVARRA_VERSION);
        return 0;
    }
    const App::ResourceLookup lookup = App::ResourceLookup::ForThisProgram(argc > 0 ? argv[0] : "");
    const auto resources = lookup.Resolve(options.resourcesDir);
    if (!resources) {
        std::fprintf(stderr, "dunvarra: %s\n", lookup.NotFoundText().c_str());
        return 1;
    }
    options.resourcesDir = resources->string();
    App::KeepSecretsOutOfTheLog();
    if (options.checkSave) return App::RunSaveCheck(options);
    if (options.checkTables) return App::RunTableCheck(options, std::cout);
    if (options.balanceSheet) return App::RunBalanceSheet(options, std::cout, std::cerr);
    // Headless and simulation runs end without tearing their objects down, once the run is over;
    // the window run keeps its full teardown.
    App::SetFastExit(options.headless || options.simulateHours.has_value());
    if (options.simulateHours) App::ExitNow(App::RunSimulation(options, std::cout, std::cerr));
    const App::RunReport report = options.headless ? App::RunHeadless(options) : App::RunWindow(options);
    const auto end = [&options](int status) {
        if (options.headless) App::ExitNow(status);
        return status;
    };
    if (!report.error.empty()) {
        std::fprintf(stderr, "dunvarra: %s\n", Engine::Log::Cleaned(report.error).c_str());
        return end(1);
    }
    if (report.unplayable) return end(1);  // the log said why on stderr
    std::printf("%s\n", Engine::Log::Cleaned(App::ReportJson(report)).c_str());
    // A replay the game did not follow is a failed check for the script that ran it.
    if (report.replay.present && !report.replay.matched) return end(3);
    return end(0);
}
