#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

/// Fades, disables or lets clicks through a whole subtree. Each setting is inherited down the
/// tree: alphas multiply, and a false interactable or blocksRaycasts anywhere above wins, up to a
/// group that ignores its parent groups. A disabled group has no effect.
class CanvasGroup : public UIBehaviour {
public:
    float Alpha() const { return _alpha; }
    /// Clamped to [0, 1]; applied when the tree is drawn.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    /// The product of the alphas of the live groups on `object` and above it.
    static float InheritedAlpha(const GameObject& object);
    /// False when a live group on `object` or above is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when a live group on `object` or above does not block raycasts.
    static bool AllowsRaycasts(const GameObject& object);

protected:
    void OnEnable() override { NotifySubtree(); }
    void OnDisable() override { NotifySubtree(); }

private:
    void NotifySubtree();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
