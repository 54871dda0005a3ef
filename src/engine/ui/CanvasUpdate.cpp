/*
 * Drives the interface's per-frame pass from one shared state: registered canvases and layout
 * groups, plus a queue of layout roots awaiting rebuild. Fitting canvases and checking groups come
 * first, so the roots they queue are rebuilt in the same pass. Rebuilding empties the queue and
 * refuses new entries until it ends. Entries are Refs, tested before use because their objects may
 * have gone since they were added.
 */
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>
#include <unordered_set>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
struct UpdateState {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    std::vector<Ref<RectTransform>> layoutQueue;
    // Instance ids of the roots in layoutQueue, for a duplicate check without a search; both must
    // be emptied together, or a root could never be queued again.
    std::unordered_set<int> queuedLayoutIds;
    bool rebuildingLayout = false;
};

UpdateState& State() {
    static UpdateState state;
    return state;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent())
        ++depth;
    return depth;
}

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(item);
}

template <typename T>
void RemoveAndCompact(std::vector<Ref<T>>& list, T& item) {
    // Dead entries go along with `item`, so the list does not gather them.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

const FacadeReset::Registrar canvasUpdateReset{"CanvasUpdate", FacadeReset::ServiceOrder,
                                               [] { CanvasUpdate::Reset(); }};
}  // namespace

void CanvasUpdate::PerformUpdate() {
    UpdateState& state = State();
    // Loops over a copy, since a call may register or unregister canvases and so invalidate
    // iterators into the list.
    for (const Ref<Canvas>& canvas : std::vector<Ref<Canvas>>(state.canvases)) {
        if (canvas && canvas->IsActive()) canvas->FitToScreen();
    }
    for (const Ref<LayoutGroup>& group : std::vector<Ref<LayoutGroup>>(state.layoutGroups)) {
        if (group && group->IsActive()) group->CheckChildrenChanged();
    }
    RebuildLayouts();
}

void CanvasUpdate::RebuildLayouts() {
    UpdateState& state = State();
    if (state.rebuildingLayout) return;
    state.rebuildingLayout = true;
    std::vector<Ref<RectTransform>> queue;
    queue.swap(state.layoutQueue);
    state.queuedLayoutIds.clear();
    // Must precede the sort, whose comparison dereferences each Ref.
    std::erase_if(queue, [](const Ref<RectTransform>& rect) { return !rect; });
    // Depths 2, 0, 1 are rebuilt as 0, 1, 2; roots of equal depth keep their queueing order.
    std::stable_sort(
        queue.begin(), queue.end(),
        [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Depth(*a) < Depth(*b); });
    for (const Ref<RectTransform>& rect : queue) {
        // Tested again because an earlier rebuild may have destroyed this root. An inactive root
        // is dropped, not kept for a later pass.
        if (rect && rect->GetGameObject().ActiveInHierarchy()) LayoutRebuilder::Rebuild(*rect);
    }
    state.rebuildingLayout = false;
}

bool CanvasUpdate::IsRebuildingLayout() {
    return State().rebuildingLayout;
}

void CanvasUpdate::QueueLayoutRebuild(RectTransform& root) {
    UpdateState& state = State();
    if (state.rebuildingLayout) return;
    if (!state.queuedLayoutIds.insert(root.GetInstanceID()).second) return;
    state.layoutQueue.emplace_back(root);
}

int CanvasUpdate::PendingLayoutCount() {
    return static_cast<int>(State().layoutQueue.size());
}

void CanvasUpdate::Register(Canvas& canvas) {
    AddOnce(State().canvases, canvas);
}

void CanvasUpdate::Unregister(Canvas& canvas) {
    RemoveAndCompact(State().canvases, canvas);
}

void CanvasUpdate::Register(LayoutGroup& group) {
    AddOnce(State().layoutGroups, group);
}

void CanvasUpdate::Unregister(LayoutGroup& group) {
    RemoveAndCompact(State().layoutGroups, group);
}

std::vector<Canvas*> CanvasUpdate::CanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : State().canvases) {
        if (canvas && canvas->IsActive() && canvas->DrawsOnItsOwn()) canvases.push_back(canvas.Get());
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        // Orders 5, 0, 5 with ids 7, 9, 3 come out as ids 9, 3, 7.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return canvases;
}

void CanvasUpdate::Reset() {
    State() = UpdateState{};
}

}  // namespace Engine::UI
