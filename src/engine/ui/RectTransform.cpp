/*
 * Keeps each interface object's rectangle in step with its anchors, pivot, size delta and parent
 * rectangle. Setters of those values go through Change, which reads the anchored position, applies
 * the edit, restores that position and recomputes the rectangle. ApplyRect then stores the result,
 * hands the old and new rectangles down to the RectTransform children and notifies the behaviours
 * on this object. Positions go the other way round: only the local position is stored, and the
 * anchored one is obtained by subtracting AnchorReference.
 */
#include "engine/ui/RectTransform.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

namespace {
Rect BoundsOf(const std::array<Vector3, 4>& corners) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting from inverted infinities lets the first corner set both bounds.
    Vector2 min{inf, inf};
    Vector2 max{-inf, -inf};
    for (const Vector3& corner : corners) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}
}  // namespace

GameObject& RectTransform::CreateObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
}

// With no parent rectangle the anchors drop out: ComputeRect yields the size delta itself and
// AnchorReference yields (0, 0).
Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent == nullptr ? Rect{} : parent->_rect;
}

// The size delta is added to the span between the anchors: parent width 200, anchors 0 to 1 and
// delta -20 give width 180, and with pivot 0.5 x starts at -90.
Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    const Vector2 size = parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The pivot picks a point between the two anchors: with anchors 0 and 1 and pivot 0.25, it lies a
// quarter of the way across the parent.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.Position() + parentRect.Size() * anchor;
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector2 local = AnchorReference(ParentRect()) + position;
    SetLocalPosition(Vector3(local, LocalPosition().z));
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return Vector3(AnchoredPosition(), LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    const Vector2 local = AnchorReference(ParentRect()) + Vector2(position);
    SetLocalPosition(Vector3(local, position.z));
}

// Every change of anchors, pivot or size keeps the anchored position, like the rest of the tree.
template <typename Mutate>
void RectTransform::Change(Mutate mutate) {
    // Must be read before the edit, because the anchor reference depends on the anchors and the
    // pivot about to change.
    const Vector2 anchored = AnchoredPosition();
    mutate();
    SetAnchoredPosition(anchored);
    ApplyRect(ComputeRect(ParentRect()));
}

void RectTransform::ApplyRect(const Rect& newRect) {
    // Stops the downward walk: an unchanged rectangle leaves the children's reference points where
    // they are, and no behaviour is notified.
    if (newRect == _rect) return;
    const Rect oldRect = _rect;
    _rect = newRect;
    for (Transform* child : Children()) {
        if (auto* rectChild = dynamic_cast<RectTransform*>(child))
            rectChild->OnParentRectChanged(oldRect, newRect);
    }
    // Runs after the children are updated, so behaviours reacting here see a subtree already laid
    // out.
    NotifyDimensionsChanged();
}

void RectTransform::OnParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // The old rectangle has to come in as an argument, since the parent has already overwritten
    // its own. If the parent grows from -50..50 to -100..100, a child anchored at 1 moves its
    // local x by 50.
    const Vector2 anchored = Vector2(LocalPosition()) - AnchorReference(oldParent);
    SetLocalPosition(Vector3(AnchorReference(newParent) + anchored, LocalPosition().z));
    ApplyRect(ComputeRect(newParent));
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    if (anchor == _anchorMin) return;
    Change([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    if (anchor == _anchorMax) return;
    Change([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == _anchorMin && max == _anchorMax) return;
    Change([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    if (pivot == _pivot) return;
    Change([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    if (size == _sizeDelta) return;
    Change([&] { _sizeDelta = size; });
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size delta
// 100 and anchored position 0, changing the offset from -50 to -30 gives delta 20, size 80 and
// position 10, so the upper offset remains 50.
void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 delta = offset - OffsetMin();
    const Vector2 anchored = AnchoredPosition() + delta * (Vector2(1.0f) - _pivot);
    SetSizeDelta(_sizeDelta - delta);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 delta = offset - OffsetMax();
    // Mirror of SetOffsetMin: the pivot follows the moved corner by its own fraction, which keeps
    // the lower-left corner fixed.
    const Vector2 anchored = AnchoredPosition() + delta * _pivot;
    SetSizeDelta(_sizeDelta + delta);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    // Takes off what the anchors already span: parent 200, anchors 0.25 to 0.75 and size 150 leave
    // a delta of 50.
    sizeDelta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromMax = edge == Edge::Top || edge == Edge::Right;
    const float anchorValue = fromMax ? 1.0f : 0.0f;
    Vector2 min = _anchorMin;
    Vector2 max = _anchorMax;
    // With both anchors on the same edge the parent's size no longer contributes, so the size
    // delta below is the size itself.
    min[axis] = anchorValue;
    max[axis] = anchorValue;
    SetAnchors(min, max);
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = size;
    SetSizeDelta(sizeDelta);
    Vector2 anchored = AnchoredPosition();
    // Converts the inset of the edge to a pivot position. From the right with inset 10, size 40
    // and pivot 0.5 this is -30, which puts the right side at -10.
    anchored[axis] = fromMax ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    return {Vector3(_rect.XMin(), _rect.YMin(), 0.0f), Vector3(_rect.XMin(), _rect.YMax(), 0.0f),
            Vector3(_rect.XMax(), _rect.YMax(), 0.0f), Vector3(_rect.XMax(), _rect.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners)
        corner = Vector3(toWorld * Vector4(corner, 1.0f));
    return corners;
}

Rect RectTransform::RectOnScreen() const {
    return BoundsOf(GetWorldCorners());
}

Rect RectTransform::RectInCanvas() const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (canvas == nullptr) return RectOnScreen();
    const Canvas& root = canvas->RootCanvas();
    // All four corners are converted and then bounded, because under rotation any of them may be
    // the extreme one.
    std::array<Vector3, 4> corners = GetWorldCorners();
    for (Vector3& corner : corners)
        corner = root.GetTransform().InverseTransformPoint(corner);
    return BoundsOf(corners);
}

void RectTransform::OnTransformParentChanged() {
    const Rect parentRect = ParentRect();
    if (!_placed) {
        // A new interface object starts at its anchor reference point.
        _placed = true;
        SetLocalPosition(Vector3(AnchorReference(parentRect), LocalPosition().z));
    }
    // Later parent changes leave the local position alone and only recompute the rectangle, before
    // behaviours hear of the new parent.
    ApplyRect(ComputeRect(parentRect));
    NotifyParentChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    ForEachComponent<UIBehaviour>(
        GetGameObject(), [](UIBehaviour& behaviour) { behaviour.OnRectTransformDimensionsChange(); });
}

void RectTransform::NotifyParentChanged() {
    ForEachComponent<UIBehaviour>(GetGameObject(),
                                  [](UIBehaviour& behaviour) { behaviour.OnTransformParentChanged(); });
}

}  // namespace Engine::UI
