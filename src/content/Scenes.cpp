#include "content/Scenes.h"

#include "content/BattleScene.h"

#include "engine/SceneManager.h"

namespace Content {

void RegisterScenes() {
    // The start-up shell (application object, loading screen) and the battle are built into
    // these scenes as they arrive; the empty scene is the stop-over of a full reload.
    Engine::SceneManager::RegisterScene(LoadingSceneIndex, "Loading", [] {});
    Engine::SceneManager::RegisterScene(BattleSceneIndex, "Battle", BuildBattleScene);
    Engine::SceneManager::RegisterScene(EmptySceneIndex, "EmptyScene", [] {});
}

}  // namespace Content
