/*
 * Clears out the loaded scenes before a switch: active objects are listed, switched off, and their
 * roots moved into the active scene. Both load overloads run this sweep through LoadCompletely
 * before requesting the new scene.
 */
#include "kelvaro/util/SceneUtil.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "kelvaro/core/App.h"

namespace Kelvaro::Util::SceneUtil {

namespace {
void CollectActive(Engine::GameObject& object, std::vector<Engine::Ref<Engine::GameObject>>& found) {
    // Children of an inactive object are inactive in the hierarchy as well, so the walk can stop
    // here.
    if (!object.ActiveInHierarchy()) return;
    found.emplace_back(object);
    for (Engine::Transform* child : object.GetTransform().Children())
        CollectActive(child->GetGameObject(), found);
}

template <typename SceneKey>
void LoadCompletely(SceneKey scene) {
    // App is registered after the sweep, which would otherwise leave it among the objects that go
    // with the load.
    CancelDontDestroyObject();
    Core::App::RegistDontDestroy();
    Engine::SceneManager::LoadScene(scene);
}
}  // namespace

void CancelDontDestroyObject() {
    // Listed first: deactivating a parent would hide its children from a walk done on the way.
    std::vector<Engine::Ref<Engine::GameObject>> active;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            CollectActive(*root, active);
    Engine::Scene& target = Engine::SceneManager::GetActiveScene();
    for (const Engine::Ref<Engine::GameObject>& ref : active) {
        Engine::GameObject* object = ref.Get();
        // Switching off an earlier object may have destroyed this one, so each reference is
        // resolved again.
        if (object == nullptr) continue;
        object->SetActive(false);
        if (object->GetTransform().Parent() == nullptr)
            Engine::SceneManager::MoveGameObjectToScene(*object, target);
    }
}

void LoadSceneCompletely(std::string_view sceneName) {
    LoadCompletely(sceneName);
}

void LoadSceneCompletely(int sceneBuildIndex) {
    LoadCompletely(sceneBuildIndex);
}

}  // namespace Kelvaro::Util::SceneUtil
