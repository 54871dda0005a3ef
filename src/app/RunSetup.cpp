#include "app/RunSetup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "content/Scenes.h"
#include "content/SpriteArt.h"
#include "content/scenarios/Scenarios.h"
#include "dunvarra/common/SaveHealth.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "kelvaro/buildtools/ChatApiSettings.h"
#include "kelvaro/core/App.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace App {

namespace {
bool fastExit = false;  // see SetFastExit
void LoadTablesFromResources() {
    if (Kelvaro::Statics::DataBase::Initialized()) return;
    Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
    Kelvaro::Statics::Helper::Load([](bool loaded) {
        if (loaded) Kelvaro::Statics::DataBase::SetInitialized();
    });
}

// A new sequence for every launch: the clock's nanoseconds and the process id, mixed so that two
// launches in the same instant still differ.
std::uint32_t ClockSeed() {
    auto mixed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    mixed ^= static_cast<std::uint64_t>(::getpid()) << 32;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 31));
}
}  // namespace

bool PrepareRun(const LaunchOptions& options, RunReport& report) {
    report.seed = options.seedGiven ? options.seed : ClockSeed();
    Engine::Random::InitState(report.seed);
    Engine::Log::Message(
        "Random seed " + std::to_string(report.seed) +
        (options.seedGiven ? " (given)"
                           : " (from the clock; --seed " + std::to_string(report.seed) + " plays it again)"));
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    if (!options.resourcesDir.empty()) Engine::Resources::SetRoot(options.resourcesDir);
    Content::SpriteArt::RegisterAll();
    Content::RegisterScenes();
    Content::RegisterTemplates();
    int first = options.scene.value_or(Content::LoadingSceneIndex);
    if (!options.scenario.empty()) {
        const Content::Scenario* scenario = Content::Scenarios::Find(options.scenario);
        if (scenario == nullptr) {
            report.error = "there is no scenario called '" + options.scenario + "'";
            return false;
        }
        // A scene of its own after the game's, so that the game's build indexes stay as they are.
        first = Engine::SceneManager::SceneCountInBuildSettings();
        Engine::SceneManager::RegisterScene(first, scenario->name, [scenario] { scenario->build(); });
    }
    // The loading scene loads the tables; a run that starts past it loads them here, so the
    // battle it starts in has its records.
    if (first != Content::LoadingSceneIndex) LoadTablesFromResources();
    if (Engine::SceneManager::LoadSceneNow(first)) return true;
    report.error = "there is no scene with build index " + std::to_string(first);
    return false;
}

std::unique_ptr<Engine::LogFile> OpenLogFile() {
    return std::make_unique<Engine::LogFile>(Engine::Application::StateDirectory());
}

void KeepSecretsOutOfTheLog() {
    // Reading the settings hands the token to the log, which then redacts it in every line; read
    // late, say at the first error report, the lines before would carry it in clear.
    Kelvaro::BuildTools::ChatApiSettings::Token();
}

ScreenCaptureScope::ScreenCaptureScope(std::shared_ptr<Engine::ScreenCaptureSource> screen) {
    Kelvaro::Core::App::SetScreenCaptureSource(std::move(screen));
}

ScreenCaptureScope::~ScreenCaptureScope() {
    Kelvaro::Core::App::SetScreenCaptureSource(nullptr);
}

void FinishRun(const Engine::FrameLoop& loop, const BattleWatch& battle, RunReport& report) {
    // Before the quit notice: quitting empties the pools.
    report.battle = battle.Figures();
    Engine::FrameLoop::NotifyApplicationQuit();
    report.frames = loop.FramesRun();
    report.simulatedSeconds = Engine::Time::UnscaledTime();
    report.activeScene = Engine::SceneManager::GetActiveScene().name;
    // After the quit notice, whose saves are the run's last chance to write what it holds.
    report.saveFailures = Dunvarra::Common::SaveHealth::Failures();
    report.savesFailing = Dunvarra::Common::SaveHealth::Failing();
    // The objects go while the services they unregister from still exist: left to the end of the
    // process, static teardown could free a service's lists before the objects in them. A fast
    // exit runs no teardown at all.
    if (!fastExit) Engine::World::Reset();
}

void SetFastExit(bool fast) {
    fastExit = fast;
}

void ExitNow(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace App
