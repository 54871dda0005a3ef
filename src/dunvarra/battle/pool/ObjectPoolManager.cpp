/*
 * Makes the root objects that pools and template probes hang their copies under.
 */
#include "dunvarra/battle/pool/ObjectPoolManager.h"

#include "engine/SceneManager.h"

namespace Dunvarra::Battle {

Engine::Transform& CreatePoolContainer(std::string name) {
    Engine::GameObject& container = Engine::GameObject::Create(std::move(name));
    Engine::SceneManager::DontDestroyOnLoad(container);
    return container.GetTransform();
}

Engine::Transform& CreateProbeHolder() {
    Engine::GameObject& holder = Engine::GameObject::Create("PoolTemplateProbe");
    holder.SetActive(false);
    // Destruction waits for the end of the frame, so the caller can still use the holder now but
    // must not keep it.
    Engine::Destroy(&holder);
    return holder.GetTransform();
}

}  // namespace Dunvarra::Battle
