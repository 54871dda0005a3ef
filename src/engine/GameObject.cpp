/*
 * Creates game objects, links them into the transform tree, attaches components and searches by
 * name. Create hands each new object to World and then hooks it under its parent. Only root
 * objects are given a scene, so a child finds its own by climbing to the root.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace Engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _transform(std::move(transform)) {
    // The transform does not go through Attach, so its back pointer is set here; it must not be
    // null.
    _transform->_gameObject = this;
}

GameObject::~GameObject() {
    // Components go before the transform: their destructors may still read it.
    _components.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
    GameObject& created =
        World::Adopt(std::move(object), parent == nullptr ? &SceneManager::SceneForNewObjects() : nullptr);
    if (parent != nullptr) {
        created._transform->_parent = parent;
        parent->_children.push_back(created._transform.get());
        // A child created under an inactive parent starts out inactive in the hierarchy.
        created._activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    }
    // Runs for roots too, and only once the parent link and active state are in place.
    created._transform->OnTransformParentChanged();
    return created;
}

Scene& GameObject::GetScene() const {
    return *_transform->Root().GetGameObject()._scene;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again must not propagate activation a second time.
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::PropagateActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, Behaviour* behaviour,
                              Behaviour::FrameCallbacks callbacks) {
    component->_gameObject = this;
    component->_behaviour = behaviour;
    // Taken before the move empties the pointer; the component itself stays at the same address.
    Component& attached = *component;
    _components.push_back(std::move(component));
    if (behaviour != nullptr) {
        behaviour->_callbacks = callbacks;
        // Registration comes last, when the owner and callbacks are already set.
        World::RegisterBehaviour(*behaviour);
    }
    return attached;
}

void GameObjectForEachInSubtree(const GameObject& root, InactiveObjects inactive,
                                const std::function<bool(const GameObject&)>& visit) {
    // Depth-first, parent before children; `visit` returns false to stop.
    std::vector<const GameObject*> stack{&root};
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        // Skipping an inactive object also skips its whole subtree, since its children are never
        // pushed.
        if (inactive == InactiveObjects::Skip && !object->ActiveInHierarchy()) continue;
        if (!visit(*object)) return;
        const auto& children = object->GetTransform().Children();
        // Pushed in reverse so the first child is popped first: with children A and B, A's whole
        // subtree is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->GetGameObject());
    }
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->roots) {
            GameObject* found = nullptr;
            GameObjectForEachInSubtree(*root, InactiveObjects::Skip, [&](const GameObject& object) {
                if (object.Name() != name) return true;
                found = const_cast<GameObject*>(&object);
                return false;
            });
            // Returning false from the visitor ends only this root's walk, so the match has to be
            // checked here to stop the outer loops.
            if (found != nullptr) return found;
        }
    }
    return nullptr;
}

}  // namespace Engine
