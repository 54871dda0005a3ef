/*
 * Finds which root to lay out and runs the passes over its subtree. MarkLayoutForRebuild climbs
 * from a changed rectangle to a root and queues it, while Rebuild alternates gathering sizes
 * bottom-up with setting rectangles top-down, once per axis.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Children run before the object's own elements, so a parent sums up sizes that are already
// current.
template <typename Action>
void CalculateBottomUp(RectTransform& rect, Action action) {
    const GameObject& object = rect.GetGameObject();
    // A subtree without layout work is skipped; deeper controllers are roots of their own.
    if (!HasLiveComponent<ILayoutElement>(object) && !HasLiveComponent<ILayoutGroup>(object)) return;
    for (Transform* child : rect.Children()) {
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) CalculateBottomUp(*rectChild, action);
    }
    ForEachLiveComponent<ILayoutElement>(object, action);
}

template <typename Action>
void ControlTopDown(RectTransform& rect, Action action) {
    const GameObject& object = rect.GetGameObject();
    if (!HasLiveComponent<ILayoutController>(object)) return;
    // Self-sizing first, so that groups on the same object place children in the final size.
    ForEachLiveComponent<ILayoutSelfController>(object, action);
    ForEachLiveComponent<ILayoutController>(object, [&](ILayoutController& controller) {
        // Self controllers already ran in the loop above; skipping them here keeps them from
        // acting twice.
        if (dynamic_cast<ILayoutSelfController*>(&controller) == nullptr) action(controller);
    });
    for (Transform* child : rect.Children()) {
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) ControlTopDown(*rectChild, action);
    }
}
}  // namespace

// The order matters: the first pass also makes each LayoutGroup refresh its child list, which
// placing relies on, and the vertical sizes are computed from widths that the second pass has set.
void LayoutRebuilder::Rebuild(RectTransform& root) {
    CalculateBottomUp(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    ControlTopDown(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    CalculateBottomUp(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    ControlTopDown(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    Rebuild(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb stops at the first parent without a live group, even if another group sits higher
    // up. The last group reached becomes the root.
    for (auto* parent = dynamic_cast<RectTransform*>(rect.Parent()); parent != nullptr;
         parent = dynamic_cast<RectTransform*>(parent->Parent())) {
        if (!HasLiveComponent<ILayoutGroup>(parent->GetGameObject())) break;
        root = parent;
    }
    // With no group around it and no controller on it, the rectangle has nothing that would set a
    // layout.
    if (root == &rect && !HasLiveComponent<ILayoutController>(rect.GetGameObject())) return;
    CanvasUpdate::QueueLayoutRebuild(*root);
}

}  // namespace Engine::UI
