/*
 * Hands the game's scene builders and template builders to the engine. Scenes are keyed by the
 * index constants in the header.
 */
#include "content/Scenes.h"

#include "content/BattleScene.h"
#include "content/LoadingScene.h"
#include "content/SimpleLoadingViewTemplate.h"
#include "content/battle/BattleTemplates.h"

#include "engine/SceneManager.h"

namespace Content {

void RegisterScenes() {
    // The empty scene is the stop-over of a full reload.
    Engine::SceneManager::RegisterScene(LoadingSceneIndex, "Loading", BuildLoadingScene);
    Engine::SceneManager::RegisterScene(BattleSceneIndex, "Battle", BuildBattleScene);
    // The builder does nothing, so this scene adds no objects of its own.
    Engine::SceneManager::RegisterScene(EmptySceneIndex, "EmptyScene", [] {});
}

void RegisterTemplates() {
    RegisterSimpleLoadingViewTemplate();
    Battle::RegisterBattleTemplates();
}

}  // namespace Content
