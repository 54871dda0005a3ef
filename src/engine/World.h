#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
struct Scene;

/// The object world: owns every game object, drives the lifecycle callbacks and the per-frame
/// passes, and carries out deferred destroys. A static facade; the frame loop calls the passes.
class World {
public:
    /// While a scope is open, Awake/OnEnable of new components wait until the outermost scope
    /// closes, so a template or a scene is complete before any of its behaviours wakes up.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    static int ObjectCount();
    static int BehaviourCount();

    // Frame passes, in frame order.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FlushDestroys();

    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationQuit();

    /// Deletes every object without running callbacks (tests and restarts only).
    static void Reset();

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend class SceneManager;

    static GameObject& Adopt(std::unique_ptr<GameObject> object, Scene* scene);
    static void RegisterBehaviour(Behaviour& behaviour);
    /// A behaviour's registration number says where it runs in each pass.
    static void NoteRuns(Behaviour& behaviour, bool runs);
    static void NoteBehaviourGone(Behaviour& behaviour);
    static void WakeOrQueue(Behaviour& behaviour);
    static void Activate(Behaviour& behaviour);
    /// Disabling a behaviour leaves its routines running; deactivating its object stops them.
    enum class Routines : unsigned char { Keep, Stop };
    static void Deactivate(Behaviour& behaviour, Routines routines);
    static void QueueStart(Behaviour& behaviour);
    /// Re-computes cached activity under `root` and runs enable/disable transitions.
    static void PropagateActivation(GameObject& root);
    template <typename Call>
    static void RunPass(std::size_t pass, Call call);
    static bool InPass(const Behaviour& behaviour, std::size_t pass);
    static void MarkRunning(const Behaviour& behaviour, bool runs);
    static void Renumber();
    static void CompactIfIdle();
    static void ScheduleDestroy(GameObject& object);
    static void ScheduleDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
};

}  // namespace Engine
