/*
 * Lends interface pieces from pools that their users create by name. SetPoolContainer is optional
 * and comes first, then InitObjectPool, then CreatePool for each kind of piece, and after that
 * CreateObj hands pieces out. The flag and the container share one state object.
 */
#include "dunvarra/battle/pool/MonoPool.h"

#include <string>

#include "dunvarra/battle/pool/MonoPoolable.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

namespace {
using Pools = ObjectPoolManager<MonoPoolable>;

struct MonoPoolState {
    bool initialized = false;
    Engine::Ref<Engine::Transform> container;
};

MonoPoolState& State() {
    static MonoPoolState state;
    return state;
}

// Forgets the container as well as the flag, so a custom container has to be given again before
// the next InitObjectPool.
const Engine::FacadeReset::Registrar monoPoolReset{"MonoPool", Engine::FacadeReset::GameOrder,
                                                   [] { State() = MonoPoolState{}; }};
}  // namespace

bool MonoPool::IsInitialized() {
    return State().initialized;
}

void MonoPool::SetPoolContainer(Engine::Transform* container) {
    // Read only by the InitObjectPool call that starts the pools; a container set after that does
    // not move them.
    State().container = container;
}

void MonoPool::InitObjectPool() {
    MonoPoolState& s = State();
    if (s.initialized) return;
    Engine::Transform* container = s.container.Get();
    if (container == nullptr) container = &CreatePoolContainer("UIObjectPool");
    Pools::InitPool(container);
    s.initialized = true;
}

bool MonoPool::CreatePool(std::string_view name, std::string_view templatePath, int initialSize) {
    // An owned copy, since the initializer also runs on pieces made later, when the text behind
    // `name` may be gone.
    std::string poolId(name);
    return Pools::CreatePool(
        name, templatePath, initialSize, [poolId](MonoPoolable& piece) { piece.SetObjectPoolId(poolId); },
        &ObjectPool<MonoPoolable>::FindOrAddComponent);
}

Engine::GameObject* MonoPool::CreateObj(std::string_view name) {
    if (!State().initialized) {
        Engine::Log::Error(
            "CreateUI: Initialized 되지 않았습니다!! MonoPool.InitObjectPool() 를 호출해 주세요.");
        return nullptr;
    }
    MonoPoolable* piece = Pools::Get(name);
    if (piece == nullptr) {
        Engine::Log::Error("CreateUI: ObjectPool 에서 꺼내기 실패!! : " + std::string(name));
        return nullptr;
    }
    // A reused piece may still carry the placement its last user gave it, as the pool's return
    // path does not reset these values.
    Engine::Transform& transform = piece->GetTransform();
    transform.SetLocalPosition(Engine::Vector3{0.0f});
    transform.SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    transform.SetLocalScale(Engine::Vector3{1.0f});
    return &piece->GetGameObject();
}

void MonoPool::ReturnAll() {
    Pools::ReturnAll();
}

void MonoPool::ReleasePool() {
    Pools::ReleasePool();
}

PoolCounts MonoPool::Counts() {
    return Pools::Counts();
}

}  // namespace Dunvarra::Battle
