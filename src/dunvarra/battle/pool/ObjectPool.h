#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "dunvarra/battle/pool/PoolBase.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

/// A pool of copies of one template, kept under a container object: lent objects are active,
/// waiting ones inactive under the container. Each copy is made once and reused for the run.
template <typename T>
class ObjectPool final : public PoolBase<T> {
public:
    /// Runs once on each new copy, before the pool announces it (OnGenerate).
    using Initializer = std::function<void(T&)>;
    /// Finds the pooled component on a fresh copy (or adds it); null rejects the copy.
    using ComponentFinder = T* (*)(Engine::GameObject&);

    static T* FindComponent(Engine::GameObject& object) { return object.GetComponent<T>(); }
    static T* FindOrAddComponent(Engine::GameObject& object) {
        if (T* found = object.GetComponent<T>()) return found;
        return &object.template AddComponent<T>();
    }

    /// Prepares `initialSize` copies of the template at `templatePath` under `parent`. A
    /// `firstCopy` (a copy of that template, made asleep, such as TrialCopy's) becomes the first of
    /// them instead of a new one.
    ObjectPool(Engine::Transform& parent, std::string templatePath, int initialSize,
               Initializer initializer = nullptr, ComponentFinder finder = &FindComponent,
               Engine::GameObject* firstCopy = nullptr)
        : PoolBase<T>(
              typename PoolBase<T>::DeferPrepare{}, templatePath, [this] { return MakeCopy(); },
              [](T& item) { Engine::Destroy(&item.GetGameObject()); }, initialSize),
          _parent(&parent),
          _initializer(std::move(initializer)),
          _finder(finder),
          _firstCopy(firstCopy) {
        this->Prepare(this->Capacity(), false);
    }

    /// The container that waiting objects sit under.
    Engine::Transform* Parent() const { return _parent.Get(); }

protected:
    void GetPath(T& item) override {
        item.GetGameObject().SetActive(true);
        item.OnGet();
    }
    void ReturnPath(T& item) override {
        Engine::GameObject& object = item.GetGameObject();
        object.SetActive(false);
        if (Engine::Transform* parent = _parent.Get()) object.GetTransform().SetParent(parent, false);
        item.OnReturn();
    }

private:
    // A copy is made asleep, under an inactive staging node, and switched off before it joins
    // the container: it wakes when it is first lent. Copies made awake and switched off before
    // their first frame would wait in the engine's start queue for the rest of the run, and the
    // pools make thousands of them at start-up.
    T* MakeCopy() {
        Engine::GameObject* copy = _firstCopy.Get();
        _firstCopy = nullptr;
        if (copy != nullptr)
            copy->GetTransform().SetParent(&Staging(), false);
        else
            copy = Engine::Templates::Instantiate(this->Origin(), &Staging());
        if (copy == nullptr) return nullptr;
        copy->SetActive(false);
        T* item = _finder != nullptr ? _finder(*copy) : nullptr;
        if (item == nullptr) {
            Engine::Log::Error("ObjectPool : " + this->Origin() + " has no " + typeid(T).name() +
                               " component");
            Engine::Destroy(copy);
            return nullptr;
        }
        copy->GetTransform().SetParent(_parent.Get(), false);
        if (_initializer) _initializer(*item);
        return item;
    }

    Engine::Transform& Staging() {
        if (Engine::Transform* staging = _staging.Get()) return *staging;
        Engine::GameObject& staging = Engine::GameObject::Create("PoolStaging", _parent.Get());
        staging.SetActive(false);
        _staging = &staging.GetTransform();
        return staging.GetTransform();
    }

    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::Transform> _staging;
    Initializer _initializer;
    ComponentFinder _finder;
    Engine::Ref<Engine::GameObject> _firstCopy;
};

}  // namespace Dunvarra::Battle
