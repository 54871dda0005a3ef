#include "engine/World.h"

#include <algorithm>
#include <array>

#include "engine/Behaviour.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/PassSet.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace Engine {

namespace {
// A behaviour in a pass list; the token tells whether it still exists.
struct Slot {
    Behaviour* behaviour;
    // Shared, so the token can still be read after the behaviour is deleted; check it before
    // following the pointer.
    std::shared_ptr<Detail::Liveness> life;
    bool Alive() const { return life->alive; }
};

// The frame passes, each with the set of behaviours that run in it now.
enum Pass : std::size_t { AllPass, FixedUpdatePass, UpdatePass, LateUpdatePass, PassCount };

struct WorldState {
    // A game scene with its pools holds some eighteen thousand objects. Each one knows its slot,
    // so that a destroy takes it out at once (the last object moves into the gap) without a map
    // by id, whose node per object and rehashes were a third of building the scene.
    WorldState() { objects.reserve(1 << 15); }
    // Every behaviour by its registration number (null once gone); the passes' sets use the
    // numbers, which keep the registration order. Before the objects: a behaviour deleted with
    // them, at exit, still finds these.
    std::vector<Behaviour*> numbered;
    std::array<Detail::PassSet, PassCount> running;
    std::size_t goneNumbers = 0;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Slot> all, pendingStart;
    std::vector<Slot> pendingWake;  // waiting for the construction scope to close
    std::vector<Ref<GameObject>> pendingObjectDestroys;
    std::vector<Ref<Component>> pendingComponentDestroys;
    int constructionDepth = 0;
    int goneBehaviours = 0;
    int passDepth = 0;
};

WorldState& State() {
    static WorldState state;
    return state;
}

Slot SlotOf(Behaviour& behaviour) {
    return Slot{&behaviour, behaviour.LifeToken()};
}

// Lists parents before their children; DestroyNow walks the result backwards to delete children
// first.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children())
        CollectSubtree(child->GetGameObject(), out);
}

// Calls `visit` on each behaviour the object has now, in attach order. Ones a visit attaches are
// left out (they wake on their own); components only leave at the end-of-frame flush.
template <typename Visit>
void ForEachBehaviour(const GameObject& object, Visit visit) {
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = object.Components()[i]->AsBehaviour()) visit(*behaviour);
    }
}

// Scratch lists for the children of each level of a running PropagateActivation, kept so that
// switching pooled objects on and off allocates nothing once warm. A callback that starts a
// propagation of its own goes on at deeper levels.
struct ChildLists {
    std::vector<std::vector<Transform*>> levels;
    std::size_t depth = 0;
};
ChildLists& Children() {
    static ChildLists lists;
    return lists;
}

const FacadeReset::Registrar worldReset{"World", FacadeReset::WorldOrder, [] { World::Reset(); }};
}  // namespace

bool World::InPass(const Behaviour& behaviour, std::size_t pass) {
    const Behaviour::FrameCallbacks& callbacks = behaviour._callbacks;
    switch (pass) {
        case FixedUpdatePass:
            return callbacks.fixedUpdate;
        case UpdatePass:
            return callbacks.update;
        case LateUpdatePass:
            return callbacks.lateUpdate;
        default:
            return true;
    }
}

void World::MarkRunning(const Behaviour& behaviour, bool runs) {
    WorldState& state = State();
    for (std::size_t pass = 0; pass < PassCount; ++pass) {
        if (InPass(behaviour, pass)) state.running[pass].Set(behaviour._number, runs);
    }
}

// Numbers of gone behaviours are not reused while the run goes on; once they are most of the
// range the live ones are numbered again, in the same order.
void World::Renumber() {
    WorldState& state = State();
    state.numbered.clear();
    for (Detail::PassSet& set : state.running)
        set.Clear();
    for (const Slot& slot : state.all) {
        Behaviour& behaviour = *slot.behaviour;
        behaviour._number = static_cast<std::uint32_t>(state.numbered.size());
        state.numbered.push_back(&behaviour);
        MarkRunning(behaviour, behaviour._runs);
    }
    state.goneNumbers = 0;
}

void World::CompactIfIdle() {
    WorldState& state = State();
    if (state.passDepth != 0 || state.goneBehaviours == 0) return;
    std::erase_if(state.all, [](const Slot& slot) { return !slot.Alive(); });
    state.goneBehaviours = 0;
    if (state.goneNumbers > 1024 && state.goneNumbers > state.numbered.size() / 2) Renumber();
}

// Runs `call` on every behaviour of the pass that runs when its turn comes, of those registered
// when the pass began.
template <typename Call>
void World::RunPass(std::size_t pass, Call call) {
    WorldState& state = State();
    ++state.passDepth;
    const Detail::PassSet& running = state.running[pass];
    const auto count = static_cast<std::uint32_t>(state.numbered.size());
    for (std::uint32_t number = running.Next(0, count); number < count;
         number = running.Next(number + 1, count))
        call(*state.numbered[number]);
    --state.passDepth;
    CompactIfIdle();
}

World::ConstructionScope::ConstructionScope() {
    ++State().constructionDepth;
}

World::ConstructionScope::~ConstructionScope() {
    WorldState& state = State();
    // Inner scopes only count down. The depth is already 0 when the wakes below run, so
    // WakeOrQueue no longer queues.
    if (--state.constructionDepth != 0) return;
    // Wake in attach order; a wake may attach more components, which then wake at once.
    std::vector<Slot> pending;
    // Emptied before any callback, so a scope opened and closed inside an Awake handles only its
    // own entries.
    pending.swap(state.pendingWake);
    for (const Slot& slot : pending) {
        // Behaviours on inactive objects are dropped here; PropagateActivation wakes them when the
        // object turns active.
        if (slot.Alive() && slot.behaviour->GetGameObject().ActiveInHierarchy()) Activate(*slot.behaviour);
    }
}

int World::ObjectCount() {
    return static_cast<int>(State().objects.size());
}

int World::BehaviourCount() {
    const auto& all = State().all;
    // Dead entries linger until the next compaction, so the list's size would count too many.
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Slot& s) { return s.Alive(); }));
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object, Scene* scene) {
    GameObject& adopted = *object;
    if (scene != nullptr) {
        adopted._scene = scene;
        scene->roots.push_back(&adopted);
    }
    std::vector<std::unique_ptr<GameObject>>& objects = State().objects;
    adopted._worldSlot = objects.size();
    objects.push_back(std::move(object));
    return adopted;
}

void World::RegisterBehaviour(Behaviour& behaviour) {
    WorldState& state = State();
    state.all.push_back(SlotOf(behaviour));
    behaviour._number = static_cast<std::uint32_t>(state.numbered.size());
    state.numbered.push_back(&behaviour);
    WakeOrQueue(behaviour);
}

void World::NoteRuns(Behaviour& behaviour, bool runs) {
    WorldState& state = State();
    behaviour._runs = runs;
    if (behaviour._number < state.numbered.size() && state.numbered[behaviour._number] == &behaviour)
        MarkRunning(behaviour, runs);
}

void World::NoteBehaviourGone(Behaviour& behaviour) {
    WorldState& state = State();
    ++state.goneBehaviours;
    if (behaviour._number >= state.numbered.size() || state.numbered[behaviour._number] != &behaviour) return;
    MarkRunning(behaviour, false);
    state.numbered[behaviour._number] = nullptr;
    ++state.goneNumbers;
}

void World::WakeOrQueue(Behaviour& behaviour) {
    WorldState& state = State();
    if (state.constructionDepth > 0) {
        state.pendingWake.push_back(SlotOf(behaviour));
        return;
    }
    if (behaviour.GetGameObject().ActiveInHierarchy()) Activate(behaviour);
}

void World::Activate(Behaviour& behaviour) {
    if (behaviour._destroyed) return;
    // Awake runs once, on the first activation, even for a disabled behaviour; only OnEnable and
    // Start wait for it to be enabled.
    if (!behaviour._awoken) {
        behaviour._awoken = true;
        behaviour.Awake();
    }
    // Checked after Awake, which may have disabled the behaviour or deactivated its object.
    // `_enabledCalled` pairs each OnEnable with one OnDisable.
    if (behaviour._enabled && !behaviour._enabledCalled && behaviour.GetGameObject().ActiveInHierarchy()) {
        behaviour._enabledCalled = true;
        behaviour.OnEnable();
        // Disabling and re-enabling before the first Start queues the behaviour twice;
        // RunPendingStarts skips the second entry through `_started`.
        if (!behaviour._started) QueueStart(behaviour);
    }
}

void World::Deactivate(Behaviour& behaviour, Routines routines) {
    // Comes before the early return because a disabled behaviour can still have routines running,
    // and these must end when its object is deactivated.
    if (routines == Routines::Stop) behaviour.StopAllCoroutines();
    if (!behaviour._enabledCalled) return;
    behaviour._enabledCalled = false;
    behaviour.OnDisable();
}

void World::QueueStart(Behaviour& behaviour) {
    State().pendingStart.push_back(SlotOf(behaviour));
}

void World::RunPendingStarts() {
    WorldState& state = State();
    ++state.passDepth;
    // Starts may queue further starts; those run in this same pass.
    for (std::size_t i = 0; i < state.pendingStart.size(); ++i) {
        const Slot slot = state.pendingStart[i];
        if (!slot.Alive() || slot.behaviour->_started || !slot.behaviour->IsActiveAndEnabled()) continue;
        slot.behaviour->_started = true;
        slot.behaviour->RefreshRuns();
        slot.behaviour->Start();
    }
    --state.passDepth;
    // Keep the ones still waiting to be enabled.
    std::erase_if(state.pendingStart,
                  [](const Slot& slot) { return !slot.Alive() || slot.behaviour->_started; });
    CompactIfIdle();
}

void World::RunFixedUpdate() {
    RunPass(FixedUpdatePass, [](Behaviour& b) { b.FixedUpdate(); });
}
void World::RunUpdate() {
    RunPass(UpdatePass, [](Behaviour& b) { b.Update(); });
}
void World::RunLateUpdate() {
    RunPass(LateUpdatePass, [](Behaviour& b) { b.LateUpdate(); });
}

void World::BroadcastApplicationPause(bool paused) {
    RunPass(AllPass, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    RunPass(AllPass, [](Behaviour& b) { b.OnApplicationQuit(); });
}

void World::PropagateActivation(GameObject& root) {
    const Transform* parent = root.GetTransform().Parent();
    const bool parentActive = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
    const bool nowActive = parentActive && root._activeSelf;
    if (nowActive == root._activeInHierarchy) return;
    root._activeInHierarchy = nowActive;
    ForEachBehaviour(root, [](Behaviour& behaviour) { behaviour.RefreshRuns(); });
    // Parents before children for both directions, as a subtree turns on or off together.
    ForEachBehaviour(root, [&](Behaviour& behaviour) {
        if (nowActive) {
            if (State().constructionDepth > 0) {
                State().pendingWake.push_back(SlotOf(behaviour));
            } else {
                Activate(behaviour);
            }
        } else {
            Deactivate(behaviour, Routines::Stop);
        }
    });
    if (root.GetTransform().Children().empty()) return;
    // A copy: callbacks may re-parent children.
    ChildLists& lists = Children();
    const std::size_t level = lists.depth++;
    if (lists.levels.size() <= level) lists.levels.resize(level + 1);
    lists.levels[level] = root.GetTransform().Children();
    for (std::size_t i = 0; i < lists.levels[level].size(); ++i)
        PropagateActivation(lists.levels[level][i]->GetGameObject());
    --lists.depth;
}

void World::ScheduleDestroy(GameObject& object) {
    // The flag keeps an object from being queued twice. Components have no such flag; a repeated
    // request is skipped in FlushDestroys once its ref tests empty.
    if (object._destroyPending) return;
    object._destroyPending = true;
    State().pendingObjectDestroys.emplace_back(object);
}

void World::ScheduleDestroy(Component& component) {
    State().pendingComponentDestroys.emplace_back(component);
}

void World::FlushDestroys() {
    WorldState& state = State();
    // Destroys requested by OnDestroy callbacks are carried out in the same flush.
    while (!state.pendingObjectDestroys.empty() || !state.pendingComponentDestroys.empty()) {
        std::vector<Ref<Component>> components;
        // Swapped out because OnDestroy may schedule more destroys; those go into the fresh list
        // and are picked up by the next round of the outer loop.
        components.swap(state.pendingComponentDestroys);
        for (const Ref<Component>& component : components) {
            if (component) DestroyComponentNow(*component);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(state.pendingObjectDestroys);
        for (const Ref<GameObject>& object : objects) {
            if (object) DestroyNow(*object);
        }
    }
    CompactIfIdle();
}

void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (const Ref<GameObject>& member : refs) {
        if (!member) continue;
        member->_destroyPending = true;
        ForEachBehaviour(*member, [](Behaviour& behaviour) { Deactivate(behaviour, Routines::Stop); });
    }
    for (const Ref<GameObject>& member : refs) {
        if (!member) continue;
        ForEachBehaviour(*member, [](Behaviour& behaviour) {
            if (behaviour._awoken && !behaviour._destroyed) {
                behaviour._destroyed = true;
                behaviour.OnDestroy();
            }
        });
    }
    if (!refs.front()) return;
    GameObject& root = *refs.front();
    root.GetTransform().DetachFromParent();
    if (root._scene != nullptr) std::erase(root._scene->roots, &root);
    // Children first, so no object outlives the removal of its parent's storage.
    WorldState& state = State();
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        if (!*it) continue;
        // The last object moves into the gap; the gone one is deleted once the list is whole.
        std::vector<std::unique_ptr<GameObject>>& objects = state.objects;
        const std::size_t slot = (*it)->_worldSlot;
        std::unique_ptr<GameObject> gone = std::move(objects[slot]);
        if (slot + 1 != objects.size()) {
            objects[slot] = std::move(objects.back());
            objects[slot]->_worldSlot = slot;
        }
        objects.pop_back();
    }
}

void World::DestroyComponentNow(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) return;  // the transform goes with its object
    GameObject& owner = component.GetGameObject();
    if (Behaviour* behaviour = component.AsBehaviour()) {
        Deactivate(*behaviour, Routines::Stop);
        if (behaviour->_awoken && !behaviour->_destroyed) {
            behaviour->_destroyed = true;
            behaviour->OnDestroy();
        }
    }
    std::erase_if(owner._components,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::Reset() {
    WorldState& state = State();
    // Routine frames go first, and behaviours forget their handles so their destructors do not
    // look at the scheduler's released slots.
    for (const Slot& slot : state.all) {
        if (slot.Alive()) slot.behaviour->_routines.clear();
    }
    RoutineScheduler::Reset();
    // Silent teardown: a test may have left objects whose callbacks point at its stack.
    auto objects = std::move(state.objects);
    for (const std::unique_ptr<GameObject>& object : objects)
        object->_transform->_children.clear();
    objects.clear();
    state = WorldState{};
    SceneManager::ResetScenes();
    Object::ResetInstanceIds();
}

void Destroy(GameObject* object) {
    if (object != nullptr) World::ScheduleDestroy(*object);
}

void Destroy(Component* component) {
    if (component != nullptr) World::ScheduleDestroy(*component);
}

// Runs the callbacks and deletes the object before returning, unlike Destroy, which waits for
// FlushDestroys; the pointer must not be used afterwards.
void DestroyImmediate(GameObject* object) {
    if (object != nullptr) World::DestroyNow(*object);
}

}  // namespace Engine
