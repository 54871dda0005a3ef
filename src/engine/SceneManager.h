#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Scene.h"

namespace Engine {

class GameObject;

/// A scene load in progress. Completes at the end of a frame; with activation held back it
/// stays at progress 0.9 until AllowSceneActivation is set.
class AsyncOperation {
public:
    float Progress() const { return _done ? 1.0f : 0.9f; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    /// Raised once, when the load has completed.
    Event<AsyncOperation&> Completed;

private:
    friend class SceneManager;
    bool _done = false;
    bool _allowActivation = true;
};

/// Scenes by build index and name. A scene is a function that builds its objects. Loading a
/// scene replaces every loaded scene; objects kept across loads survive.
class SceneManager {
public:
    using SceneBuilder = std::function<void()>;

    /// Adds a scene to the build list (a later registration of the same index replaces it).
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
    static int SceneCountInBuildSettings();

    /// Loads at the end of the current frame. Unknown scenes log an error and change nothing.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    /// Loads at the end of a frame, no earlier than the next; null for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Loads at once, outside the frame loop (start-up, tools, tests).
    static bool LoadSceneNow(int buildIndex);

    static Scene& GetActiveScene();
    /// Scenes with objects: the active scene and the one for objects kept across loads.
    static std::vector<Scene*> LoadedScenes();

    /// Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    /// Moves a root object into another scene (destroyed with it).
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);

    /// Raised after a scene has been built.
    static Event<Scene&>& SceneLoaded();

    /// Frame loop only: carries out the loads that are due.
    static void ApplyPendingLoads();

    /// Where objects created without a parent go: the scene being built, else the active one.
    static Scene& SceneForNewObjects();

    /// Drops every scene object record (the world reset deletes the objects themselves).
    static void ResetScenes();
    /// Also forgets the build list.
    static void Reset();
};

}  // namespace Engine
