#pragma once

#include <string>

#include "dunvarra/common/TypeFullName.h"
#include "engine/Behaviour.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/io/Log.h"

namespace Dunvarra::Common {

/// One instance of the component T per process, made on first access and kept across scene
/// loads. Derive as `class X : public MonoSingleton<X>`; a type that overrides Awake, OnDestroy
/// or OnApplicationQuit calls this class's version first.
template <typename T>
class MonoSingleton : public Engine::Behaviour {
public:
    /// The instance: an active one found in the loaded scenes, or a new object named after T.
    /// Null, with a warning, once the application has started quitting.
    static T* Shared();
    static bool IsInitialized() { return _isInitialized; }
    /// Deactivates and destroys the instance's object and forgets it, so Shared makes a new one.
    static void DeleteShared();

    /// The creation hook: the first instance becomes the shared one, a later one removes itself.
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { m_ShuttingDown = true; }

protected:
    /// Runs once per instance, right after it became the shared one.
    virtual void InitSingleton() {}

private:
    static T* FindInLoadedScenes();
    static void Initialize(MonoSingleton& instance);
    static void RegisterReset();

    static inline Engine::Ref<T> _shared;
    static inline bool _isInitialized = false;
    static inline bool m_ShuttingDown = false;
};

template <typename T>
T* MonoSingleton<T>::Shared() {
    RegisterReset();
    if (m_ShuttingDown) {
        Engine::Log::Warning("[Singleton] Instance '" + TypeFullName<T>() +
                             "' already destroyed. Returning null.");
        return nullptr;
    }
    if (!_shared) {
        if (T* found = FindInLoadedScenes()) {
            _shared = found;
        } else {
            T& made = Engine::GameObject::Create(TypeFullName<T>()).template AddComponent<T>();
            if (!_shared) _shared = made;  // its Awake waits while a template is being built
        }
    }
    if (!_isInitialized) Initialize(*_shared);
    return _shared.Get();
}

template <typename T>
void MonoSingleton<T>::DeleteShared() {
    if (_shared) {
        Engine::GameObject& object = _shared->GetGameObject();
        object.SetActive(false);
        Engine::Destroy(&object);
    }
    m_ShuttingDown = false;
    _shared.Reset();
    _isInitialized = false;
    Engine::Log::Error("!!!DeleteShared!!!");
}

template <typename T>
void MonoSingleton<T>::Awake() {
    RegisterReset();
    T* self = static_cast<T*>(this);
    if (!_shared) {
        _shared = self;
    } else if (_shared.Get() != self) {
        Engine::Log::Error("Another instance of " + TypeFullName<T>() +
                           " is already exist! Destroying self.");
        // Disabled now so none of its callbacks run; the engine removes components at frame end.
        SetEnabled(false);
        Engine::Destroy(this);
        return;
    }
    if (_isInitialized) return;
    Engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    Initialize(*this);
}

template <typename T>
void MonoSingleton<T>::OnDestroy() {
    // A destroyed instance is forgotten, so the next Shared builds and initialises a new one.
    if (_shared.Get() != static_cast<T*>(this)) return;
    _shared.Reset();
    _isInitialized = false;
}

template <typename T>
T* MonoSingleton<T>::FindInLoadedScenes() {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
    }
    return nullptr;
}

template <typename T>
void MonoSingleton<T>::Initialize(MonoSingleton& instance) {
    _isInitialized = true;
    instance.InitSingleton();
}

template <typename T>
void MonoSingleton<T>::RegisterReset() {
    static const bool registered = [] {
        Engine::FacadeReset::Register("MonoSingleton " + TypeFullName<T>(), Engine::FacadeReset::GameOrder,
                                      [] {
                                          _shared.Reset();
                                          _isInitialized = false;
                                          m_ShuttingDown = false;
                                      });
        return true;
    }();
    (void)registered;
}

}  // namespace Dunvarra::Common
