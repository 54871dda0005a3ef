#include "content/Scenes.h"

#include "engine/SceneManager.h"

namespace Content {

void RegisterScenes() {
    // The start-up shell (application object, loading screen) and the battle lane are built into
    // these scenes as they arrive; the empty scene is the stop-over of a full reload.
    Engine::SceneManager::RegisterScene(LoadingSceneIndex, "Loading", [] {});
    Engine::SceneManager::RegisterScene(BattleSceneIndex, "Battle", [] {});
    Engine::SceneManager::RegisterScene(EmptySceneIndex, "EmptyScene", [] {});
}

}  // namespace Content
