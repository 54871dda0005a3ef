/*
 * Implements enabling, disabling and routine ownership for behaviours. Changes of state are passed
 * to World, which runs the callbacks, while RoutineScheduler runs the routines whose handles are
 * kept here so they can be stopped together.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"
#include "engine/io/Log.h"

namespace Engine {

Behaviour::~Behaviour() {
    for (const RoutineHandle& handle : _routines)
        RoutineScheduler::Stop(handle);
    World::NoteBehaviourGone(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Comes before the early return, so the passes learn of the change even when no activation
    // follows.
    RefreshRuns();
    if (!GetGameObject().ActiveInHierarchy() || !_awoken) return;
    if (enabled) {
        World::Activate(*this);
    } else {
        World::Deactivate(*this, World::Routines::Keep);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && GetGameObject().ActiveInHierarchy();
}

void Behaviour::RefreshRuns() {
    World::NoteRuns(*this, _started && IsActiveAndEnabled());
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!");
        return {};
    }
    // Finished handles are dropped on each start, which keeps the list from growing with every
    // routine ever run.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = RoutineScheduler::Start(std::move(routine), this);
    if (handle.IsRunning()) _routines.push_back(handle);
    return handle;
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    RoutineScheduler::Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    std::vector<RoutineHandle> routines;
    // Emptying the member first means the loop walks a list that nothing else can change while
    // routines stop.
    routines.swap(_routines);
    for (const RoutineHandle& handle : routines)
        RoutineScheduler::Stop(handle);
}

}  // namespace Engine
