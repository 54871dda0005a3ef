#pragma once

#include <utility>

#include "engine/Behaviour.h"

namespace Engine::UI {

class RectTransform;

/// Base of the interface components: the notifications that the rectangle tree and the canvas
/// groups send to the components of an object.
class UIBehaviour : public Behaviour {
public:
    /// Enabled, and its object active in the hierarchy.
    bool IsActive() const { return IsActiveAndEnabled(); }

    /// The object's RectTransform, or null when the object has a plain Transform.
    RectTransform* GetRectTransform() const;

    /// The object's rectangle changed size or moved relative to its pivot.
    virtual void OnRectTransformDimensionsChange() {}
    /// The object was moved under another parent.
    virtual void OnTransformParentChanged() {}
    /// A canvas group on this object or above changed its interactable flag.
    virtual void OnCanvasGroupChanged() {}

protected:
    /// Stores `value` in `field`; true when that changed it (setters then mark what depends on it).
    template <typename T>
    static bool Assign(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }
};

}  // namespace Engine::UI
