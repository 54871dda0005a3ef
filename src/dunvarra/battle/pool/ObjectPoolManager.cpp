#include "dunvarra/battle/pool/ObjectPoolManager.h"

#include "engine/SceneManager.h"

namespace Dunvarra::Battle {

Engine::Transform& CreatePoolContainer(std::string name) {
    Engine::GameObject& container = Engine::GameObject::Create(std::move(name));
    Engine::SceneManager::DontDestroyOnLoad(container);
    return container.GetTransform();
}

}  // namespace Dunvarra::Battle
