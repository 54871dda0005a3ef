#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

struct Scene;

/// An object of the world: name, layer, active flag, one Transform and owned components.
/// Created through Create (owned by the world), destroyed through Destroy at the end of the frame.
class GameObject final : public Object {
public:
    /// Creates an active object under `parent` (a root of the active scene when null).
    /// Pass a RectTransform-making function to give it an interface transform.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    /// The scene that holds this object's root.
    Scene& GetScene() const;

    /// Marked by Destroy; still usable until the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// Depth-first over this object and its descendants; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first active object with this name, searching every loaded scene; null when none.
    static GameObject* Find(std::string_view name);

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    Component& Attach(std::unique_ptr<Component> component, Behaviour* behaviour,
                      Behaviour::FrameCallbacks callbacks);

    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // cached: this and every ancestor active
    bool _destroyPending = false;
    Scene* _scene = nullptr;     // set on roots only
    std::size_t _worldSlot = 0;  // where the world keeps this object
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T>, "the transform is made with the object");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Behaviour::FrameCallbacks callbacks{};
    Behaviour* behaviour = nullptr;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        callbacks = Behaviour::CallbacksOf<T>();
        behaviour = &added;
    }
    Attach(std::move(component), behaviour, callbacks);
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    // Either direction: GetComponent<Transform> and GetComponent<RectTransform> both find it.
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
        if (auto* found = dynamic_cast<T*>(_transform.get())) return found;
    }
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    if (auto* transform = dynamic_cast<T*>(_transform.get())) found.push_back(transform);
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

/// Whether a walk over a subtree visits inactive objects (and what lies under them).
enum class InactiveObjects : unsigned char { Skip, Include };
void GameObjectForEachInSubtree(const GameObject& root, InactiveObjects inactive,
                                const std::function<bool(const GameObject&)>& visit);
inline InactiveObjects InactiveObjectsIf(bool includeInactive) {
    return includeInactive ? InactiveObjects::Include : InactiveObjects::Skip;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    GameObjectForEachInSubtree(*this, InactiveObjectsIf(includeInactive), [&](const GameObject& object) {
        result = object.GetComponent<T>();
        return result == nullptr;
    });
    return result;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    GameObjectForEachInSubtree(*this, InactiveObjectsIf(includeInactive), [&](const GameObject& object) {
        for (T* component : object.GetComponents<T>())
            result.push_back(component);
        return true;
    });
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* at = _transform.get(); at != nullptr; at = at->Parent()) {
        if (T* found = at->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

/// Destroys the object (with its children) or the component at the end of this frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Destroys at once; for tools and tests, not for gameplay code in the middle of a frame.
void DestroyImmediate(GameObject* object);

}  // namespace Engine
