/*
 * Works out what canvas groups impose on an object by walking from it up through its ancestors.
 * The static queries share WalkGroups and differ in how they fold the groups: alphas multiply,
 * while the two flags end the walk at the first refusal. Nothing is cached, so a query reflects
 * the tree as it stands at the call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

namespace {
// Walks the live groups from `object` upwards until one ignores its parents; `visit` returns
// false to stop early.
template <typename Visit>
void WalkGroups(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : LiveComponents<CanvasGroup>(at->GetGameObject())) {
            if (!visit(*group)) return;
            stop = stop || group->IgnoreParentGroups();
        }
        // Tested after the whole object has been visited, so its other live groups still count
        // when one of them ignores its parents.
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Detail::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (Assign(_interactable, interactable)) NotifySubtree();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (Assign(_ignoreParentGroups, ignore)) NotifySubtree();
}

float CanvasGroup::InheritedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& group) {
        // Alpha 0.5 on the object and 0.5 on its parent give 0.25; with no live group the result
        // stays 1.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::NotifySubtree() {
    for (UIBehaviour* behaviour : GetGameObject().GetComponentsInChildren<UIBehaviour>(true))
        behaviour->OnCanvasGroupChanged();
}

}  // namespace Engine::UI
