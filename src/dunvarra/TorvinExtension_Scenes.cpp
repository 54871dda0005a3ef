#include "dunvarra/TorvinExtension_Scenes.h"

#include "engine/Time.h"

namespace Dunvarra::TorvinExtension {

std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& name) {
    if (name.empty()) return nullptr;
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(EmptySceneName);
    if (!operation) return nullptr;
    // Objects are freed as they are destroyed and nothing caches assets, so the collection and the
    // release of unused assets of the stop-over have nothing to do here.
    operation->Completed.AddListener([name](Engine::AsyncOperation&) { LoadSceneNext(name); });
    return operation;
}

void LoadSceneNext(const std::string& name) {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(name);
    if (!operation) return;
    Engine::Time::SetTimeScale(0.0f);
    operation->Completed.AddListener([](Engine::AsyncOperation&) { Engine::Time::SetTimeScale(1.0f); });
}

}  // namespace Dunvarra::TorvinExtension
