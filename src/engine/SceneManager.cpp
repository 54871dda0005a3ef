/*
 * Keeps a build list of functions that construct scenes, and switches between those scenes. Load
 * requests are checked and queued; ApplyPendingLoads later picks the due ones, and each destroys
 * the active scene's root objects, runs the new scene's builder and raises SceneLoaded. New
 * objects go to the scene under construction, else to the active one. Objects moved to the
 * separate kept scene are untouched by loads. One static SceneState holds it all.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::SceneBuilder build;
};

struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
    std::int64_t requestedFrame;
};

struct SceneState {
    std::map<int, SceneEntry> buildList;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> keptAcrossLoads;
    // Points at the active scene while its builder runs, and is null otherwise; it owns nothing.
    Scene* building = nullptr;
    std::vector<PendingLoad> pending;
    int nextHandle = 1;
    Event<Scene&> sceneLoaded;
};

SceneState& State() {
    static SceneState state;
    return state;
}

std::unique_ptr<Scene> MakeScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->handle = State().nextHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->isLoaded = true;
    return scene;
}

// Makes an empty scene with build index -1 when none exists, so callers always get a scene.
Scene& Active() {
    SceneState& s = State();
    if (!s.active) s.active = MakeScene("Untitled", -1);
    return *s.active;
}

Scene& KeptAcrossLoads() {
    SceneState& s = State();
    if (!s.keptAcrossLoads) s.keptAcrossLoads = MakeScene("DontDestroyOnLoad", -1);
    return *s.keptAcrossLoads;
}

// Walks the map in index order, so of two scenes with the same name the lower index wins.
int IndexOfName(std::string_view name) {
    for (const auto& [index, entry] : State().buildList) {
        if (entry.name == name) return index;
    }
    return -1;
}

bool Known(int buildIndex) {
    return State().buildList.contains(buildIndex);
}

void UnloadActive() {
    SceneState& s = State();
    if (!s.active) return;
    // OnDestroy callbacks may create objects in the scene being unloaded; take those too.
    while (!s.active->roots.empty())
        DestroyImmediate(s.active->roots.front());
    s.active.reset();
}

// The index must be in the build list, or at() throws after the old scene is gone; the callers
// check it beforehand.
void Load(int buildIndex) {
    SceneState& s = State();
    UnloadActive();
    const SceneEntry& entry = s.buildList.at(buildIndex);
    s.active = MakeScene(entry.name, buildIndex);
    Scene& scene = *s.active;
    s.building = &scene;
    {
        // The scope covers the builder alone and closes before the listeners hear of the scene.
        World::ConstructionScope scope;
        if (entry.build) entry.build();
    }
    s.building = nullptr;
    s.sceneLoaded.Invoke(scene);
}

const FacadeReset::Registrar scenesReset{"SceneManager", FacadeReset::WorldOrder + 1,
                                         [] { SceneManager::Reset(); }};
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    State().buildList[buildIndex] = SceneEntry{std::move(name), std::move(build)};
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Known(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build settings");
        return;
    }
    State().pending.push_back(PendingLoad{buildIndex, nullptr, Time::FrameCount()});
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = IndexOfName(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build settings");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!Known(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build settings");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The queue and the caller share the operation, so activation held back by the caller is seen
    // by ApplyPendingLoads.
    State().pending.push_back(PendingLoad{buildIndex, operation, Time::FrameCount()});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = IndexOfName(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build settings");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

bool SceneManager::LoadSceneNow(int buildIndex) {
    if (!Known(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build settings");
        return false;
    }
    Load(buildIndex);
    return true;
}

void SceneManager::ApplyPendingLoads() {
    SceneState& s = State();
    const std::int64_t frame = Time::FrameCount();
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> waiting;
    for (PendingLoad& load : s.pending) {
        // A plain load is due at once. An asynchronous one requested in frame 10 is due from frame
        // 11, provided activation is allowed.
        const bool ready =
            !load.operation || (load.requestedFrame < frame && load.operation->AllowSceneActivation());
        (ready ? due : waiting).push_back(std::move(load));
    }
    // The queue is replaced before anything loads, because builders and listeners may request more
    // loads. Those requests stay queued for the next call.
    s.pending = std::move(waiting);
    // Runs in request order; each load replaces the one before, so the last one due stays active.
    for (PendingLoad& load : due) {
        Load(load.buildIndex);
        if (load.operation) {
            // Set before the event, so listeners see the operation as done with progress 1.
            load.operation->_done = true;
            load.operation->Completed.Invoke(*load.operation);
        }
    }
}

Scene& SceneManager::GetActiveScene() {
    return Active();
}

// The active scene is listed even when empty, and is created if need be; the kept scene appears
// only once something has asked for it.
std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> scenes{&Active()};
    if (State().keptAcrossLoads) scenes.push_back(State().keptAcrossLoads.get());
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.GetTransform().Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Name());
        return;
    }
    MoveGameObjectToScene(object, KeptAcrossLoads());
}

// Does nothing for a child object or one already in that scene. The object leaves one root list
// before joining the end of the other, so it is listed in a single scene.
void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.GetTransform().Parent() != nullptr || object._scene == &scene) return;
    std::erase(object._scene->roots, &object);
    object._scene = &scene;
    scene.roots.push_back(&object);
}

Event<Scene&>& SceneManager::SceneLoaded() {
    return State().sceneLoaded;
}

Scene& SceneManager::SceneForNewObjects() {
    SceneState& s = State();
    return s.building != nullptr ? *s.building : Active();
}

// Clears records without destroying objects. The build list and the listeners stay, and handles
// start from 1 again.
void SceneManager::ResetScenes() {
    SceneState& s = State();
    s.active.reset();
    s.keptAcrossLoads.reset();
    s.building = nullptr;
    s.pending.clear();
    s.nextHandle = 1;
}

void SceneManager::Reset() {
    ResetScenes();
    State().buildList.clear();
    State().sceneLoaded.RemoveAllListeners();
}

}  // namespace Engine
