#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include "backend/null/FixedStepClock.h"
#include "content/Scenes.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace App {

RunReport RunHeadless(const LaunchOptions& options) {
    RunReport report;
    report.seed = options.seedGiven ? options.seed : Engine::Random::DefaultSeed;
    Engine::Random::InitState(report.seed);
    Content::RegisterScenes();
    Engine::SceneManager::LoadSceneNow(Content::LoadingSceneIndex);

    NullBackend::FixedStepClock clock;
    Engine::FrameLoop loop(clock);
    // Without a frame limit a headless run plays one simulated minute.
    const std::int64_t frames = options.frames.value_or(3600);
    loop.RunFrames(frames);
    Engine::FrameLoop::NotifyApplicationQuit();

    report.frames = loop.FramesRun();
    report.simulatedSeconds = Engine::Time::UnscaledTime();
    report.activeScene = Engine::SceneManager::GetActiveScene().name;
    return report;
}

std::string ReportJson(const RunReport& report) {
    return fmt::format(R"({{"frames":{},"simulatedSeconds":{:.6f},"activeScene":"{}","seed":{}}})",
                       report.frames, report.simulatedSeconds, report.activeScene, report.seed);
}

}  // namespace App
