#pragma once

#include <array>
#include <string>

#include "engine/Transform.h"
#include "engine/ui/ComponentCache.h"
#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

/// The transform of an interface object: a rectangle placed relative to its parent's rectangle.
/// Anchors are fractions of the parent rectangle; the pivot is a fraction of this rectangle; the
/// anchored position is the pivot's offset from the anchor reference point. The local position is
/// the stored truth (so Transform's setters keep working); the anchored position is derived from
/// it, and a change of the parent's rectangle keeps every child's anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    /// Creates an active interface object under `parent` (a scene root when null).
    static GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    const Vector2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    /// Both anchors at once (one rectangle update instead of two).
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& Pivot() const { return _pivot; }
    void SetPivot(const Vector2& pivot);
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& size);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    /// The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);

    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    /// The rectangle in this object's local space (the pivot is the origin).
    const Rect& GetRect() const { return _rect; }
    /// The rectangle in the space of the root canvas (canvas units, origin at its pivot).
    Rect RectInCanvas() const;
    /// The bounding rectangle of the world corners; interface world space is screen pixels.
    Rect RectOnScreen() const;

    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space (screen pixels for canvases on the screen).
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Resizes along one axis to `size` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent's rectangle, or an empty one when the parent is not an interface object.
    Rect ParentRect() const;

    /// The object's components by interface (the interface passes' lookup cache).
    ComponentCache& Components() const { return _components; }

protected:
    void OnTransformParentChanged() override;

private:
    Rect ComputeRect(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    template <typename Mutate>
    void Change(Mutate mutate);
    void ApplyRect(const Rect& newRect);
    void OnParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void NotifyDimensionsChanged();
    void NotifyParentChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};  // kept in step with every change above and in the parent
    bool _placed = false;                        // the creation hook has run
    mutable ComponentCache _components;
};

}  // namespace Engine::UI
