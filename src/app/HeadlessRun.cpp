#include "app/HeadlessRun.h"

#include <cmath>

#include "backend/null/FixedStepClock.h"
#include "backend/null/NullAudioBackend.h"
#include "engine/Audio.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/JsonWriter.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace App {

RunReport RunHeadless(const LaunchOptions& options) {
    RunReport report;
    report.seed = options.seedGiven ? options.seed : Engine::Random::DefaultSeed;
    Engine::Random::InitState(report.seed);
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    if (!options.resourcesDir.empty()) Engine::Resources::SetRoot(options.resourcesDir);
    Content::RegisterScenes();
    Engine::SceneManager::LoadSceneNow(Content::LoadingSceneIndex);

    NullBackend::FixedStepClock clock;
    NullBackend::NullAudioBackend audio;
    Engine::Audio::SetBackend(&audio);
    Engine::FrameLoop loop(clock);
    // Without a frame limit a headless run plays one simulated minute.
    const std::int64_t frames = options.frames.value_or(3600);
    loop.RunFrames(frames);
    Engine::FrameLoop::NotifyApplicationQuit();
    Engine::Audio::SetBackend(nullptr);

    report.frames = loop.FramesRun();
    report.simulatedSeconds = Engine::Time::UnscaledTime();
    report.activeScene = Engine::SceneManager::GetActiveScene().name;
    return report;
}

std::string ReportJson(const RunReport& report) {
    Engine::JsonWriter json;
    json.BeginObject();
    json.Key("frames").Int(report.frames);
    // Microseconds are plenty; they hide the sum of many float frame steps.
    json.Key("simulatedSeconds").Double(std::round(report.simulatedSeconds * 1e6) / 1e6);
    json.Key("activeScene").String(report.activeScene);
    json.Key("seed").UInt(report.seed);
    json.EndObject();
    return json.Text();
}

}  // namespace App
