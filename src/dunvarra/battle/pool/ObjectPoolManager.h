#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "dunvarra/battle/pool/IPoolObjectWithName.h"
#include "dunvarra/battle/pool/ObjectPool.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

/// Lent and waiting objects of every pool of one kind.
struct PoolCounts {
    int active = 0;
    int total = 0;
};

/// The named pools of one kind of pooled component, all under one container object. Static per
/// T; the facade reset drops the pools without touching their objects (the world reset has
/// already destroyed them).
template <typename T>
class ObjectPoolManager {
public:
    using Initializer = typename ObjectPool<T>::Initializer;
    using ComponentFinder = typename ObjectPool<T>::ComponentFinder;

    /// Log switches: pool creation and release, and every Get and Return.
    static bool& LOG() { return State().log; }
    static bool& LOG_DETAIL() { return State().logDetail; }

    /// Starts an empty set of pools under `parent`.
    static void InitPool(Engine::Transform* parent) {
        if (parent == nullptr) {
            Engine::Log::Error("ObjectPoolManager: PoolParent 에 null 을 입력할 수 없습니다!!");
            return;
        }
        State().parent = parent;
        State().pools.emplace();
    }

    /// Makes the pool `name` of `initialSize` copies of the template at `templatePath`; a
    /// `firstCopy` of that template serves as the first (see ObjectPool).
    static bool CreatePool(std::string_view name, std::string_view templatePath, int initialSize,
                           Initializer initializer = nullptr,
                           ComponentFinder finder = &ObjectPool<T>::FindComponent,
                           Engine::GameObject* firstCopy = nullptr) {
        ManagerState& s = State();
        Engine::Transform* parent = s.parent.Get();
        if (parent == nullptr) {
            Engine::Log::Error("CreateObjectPool : Cannot create obj pool! Pool Parent is null!");
            return false;
        }
        if (templatePath.empty() || !Engine::Templates::Exists(templatePath)) {
            Engine::Log::Error("CreateObjectPool : Cannot create obj pool! Target Object is null!");
            return false;
        }
        if (!s.pools) {
            Engine::Log::Error("CreateObjectPool : Cannot create obj pool! _poolDictionary is null!");
            return false;
        }
        if (s.pools->find(name) != s.pools->end()) {
            Engine::Log::Message(
                "<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color> Already exists pool. name: " +
                std::string(name));
            return false;
        }
        s.pools->emplace(std::string(name),
                         std::make_unique<ObjectPool<T>>(*parent, std::string(templatePath), initialSize,
                                                         std::move(initializer), finder, firstCopy));
        if (s.log)
            Engine::Log::Message(
                fmt::format("<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color> "
                            "<color=#ffff00>[{0}]</color> Created pool success. name: {1}",
                            initialSize, name));
        return true;
    }

    static bool CheckPoolExists(std::string_view name) { return FindPool(name) != nullptr; }

    /// The pool, or null; for counts and inspection.
    static ObjectPool<T>* FindPool(std::string_view name) {
        ManagerState& s = State();
        if (!s.pools) return nullptr;
        const auto found = s.pools->find(name);
        return found == s.pools->end() ? nullptr : found->second.get();
    }

    /// Lends an object of the pool `name` (growing it by one when it is empty); null when there is
    /// no such pool or it cannot make one.
    static T* Get(std::string_view name) {
        if (State().logDetail)
            Engine::Log::Message("<color=#00A6FF>[ObjectPoolManager.Get]</color> " + std::string(name));
        ObjectPool<T>* pool = FindPool(name);
        return pool == nullptr ? nullptr : pool->Get(true);
    }

    /// Takes an object back into the pool its GetObjectPoolId names.
    static void Return(T& object) {
        if (State().logDetail)
            Engine::Log::Message("<color=#00A6FF>[ObjectPoolManager.Return]</color> " +
                                 object.GetGameObject().Name());
        const IPoolObjectWithName& named = object;
        if (ObjectPool<T>* pool = FindPool(named.GetObjectPoolId())) pool->Return(object);
    }

    static void ReturnAll() {
        ManagerState& s = State();
        if (!s.pools) return;
        for (auto& [name, pool] : *s.pools)
            pool->ReturnAll();
    }

    /// Destroys every pooled object and starts an empty set of pools.
    static void ReleasePool() {
        ManagerState& s = State();
        if (s.pools) {
            for (auto& [name, pool] : *s.pools)
                pool->Clear(true);
        }
        s.pools.emplace();
        if (s.log)
            Engine::Log::Message(
                "<color=#55ff88>[ObjectPoolManager.ReleasePool]</color> Release pool success.");
    }

    /// Lent and total objects over every pool.
    static PoolCounts Counts() {
        PoolCounts counts;
        ManagerState& s = State();
        if (!s.pools) return counts;
        for (const auto& [name, pool] : *s.pools) {
            counts.active += pool->ActiveCount();
            counts.total += pool->Count();
        }
        return counts;
    }

    /// The container object, or null before InitPool.
    static Engine::Transform* PoolParent() { return State().parent.Get(); }

private:
    struct ManagerState {
        Engine::Ref<Engine::Transform> parent;
        // Ordered by name so that every walk over the pools is the same in every run.
        std::optional<std::map<std::string, std::unique_ptr<ObjectPool<T>>, std::less<>>> pools;
        bool log = false;
        bool logDetail = false;
    };

    static ManagerState& State() {
        static ManagerState state;
        static const Engine::FacadeReset::Registrar reset{
            std::string("ObjectPoolManager:") + typeid(T).name(), Engine::FacadeReset::GameOrder,
            [] { State() = ManagerState{}; }};
        return state;
    }
};

/// Makes the container object of a kind of pool: an empty root kept across scene loads.
Engine::Transform& CreatePoolContainer(std::string name);

/// An inactive holder for trial copies of templates: nothing in it wakes up. Destroyed at the end
/// of the frame.
Engine::Transform& CreateProbeHolder();

/// A trial copy of the template at `path`, made asleep under a probe holder, when it carries a T;
/// null when it does not. A copy that no pool takes (see CreatePool's `firstCopy`) goes with its
/// holder at the end of the frame; the pool's own copies would be the same, so the trial is
/// the pool's first copy rather than one more to throw away.
template <typename T>
Engine::GameObject* TrialCopy(std::string_view path) {
    Engine::Transform& holder = CreateProbeHolder();
    Engine::GameObject* copy = Engine::Templates::Instantiate(path, &holder);
    return copy != nullptr && copy->GetComponent<T>() != nullptr ? copy : nullptr;
}

}  // namespace Dunvarra::Battle
