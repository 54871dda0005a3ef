#include "app/RunSetup.h"

#include <string>

#include "content/Scenes.h"
#include "content/SpriteArt.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace App {

bool PrepareRun(const LaunchOptions& options, RunReport& report) {
    report.seed = options.seedGiven ? options.seed : Engine::Random::DefaultSeed;
    Engine::Random::InitState(report.seed);
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    if (!options.resourcesDir.empty()) Engine::Resources::SetRoot(options.resourcesDir);
    Content::SpriteArt::RegisterAll();
    Content::RegisterScenes();
    const int first = options.scene.value_or(Content::LoadingSceneIndex);
    if (Engine::SceneManager::LoadSceneNow(first)) return true;
    report.error = "there is no scene with build index " + std::to_string(first);
    return false;
}

void FinishRun(const Engine::FrameLoop& loop, RunReport& report) {
    Engine::FrameLoop::NotifyApplicationQuit();
    report.frames = loop.FramesRun();
    report.simulatedSeconds = Engine::Time::UnscaledTime();
    report.activeScene = Engine::SceneManager::GetActiveScene().name;
}

}  // namespace App
