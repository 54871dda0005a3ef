/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia or a normalized position.
 * Input handlers and setters move the content's anchored position, while LateUpdate settles
 * layouts, lets the content coast or spring back, and reports changes to listeners. Both
 * rectangles are cached as bounds in the view's local space; CalculateOffset and the normalized
 * positions read that cache, so UpdateBounds has to run after anything moves or resizes the
 * content. A snapshot of the last reported state serves both to detect changes and to measure drag
 * speed.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
}

namespace {
// How far elastic content follows a pull beyond the edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result nears viewSize but never reaches it: in a view of 400, a pull of 100 past the
    // edge shows as about 48. The sign follows the pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    UpdateBounds();
    // Taking the snapshot now keeps the jump to other content from being measured as drag speed or
    // reported as a scroll.
    UpdatePreviousData();
}

RectTransform& ScrollRect::ViewRect() const {
    return _viewport ? *_viewport : *GetRectTransform();
}

// Bounding box of the content's corners in the view's local space, so rotation and scale are
// accounted for. The content must be set; UpdateBounds checks that first.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Bounds bounds{Vector2(inf), Vector2(-inf)};
    const RectTransform& view = ViewRect();
    for (const Vector3& corner : _content->GetWorldCorners()) {
        const Vector2 local(view.InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    return bounds;
}

bool ScrollRect::Ready() const {
    return _content && (_viewport || GetRectTransform() != nullptr);
}

// Const because it only refreshes cached values, which lets the position getters call it before
// they read.
void ScrollRect::UpdateBounds() const {
    if (!_viewport && GetRectTransform() == nullptr) return;
    const Rect& view = ViewRect().GetRect();
    _viewBounds = Bounds{view.Min(), view.Max()};
    if (!_content) {
        _contentBounds = Bounds{};
        return;
    }
    _contentBounds = ContentBoundsInView();
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    const Vector2 excess = _viewBounds.Size() - _contentBounds.Size();
    const Vector2 pivot = _content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Example: a view from -200 to 200 and content of height 100 with pivot 1, resting at the
        // top from 100 to 200. The excess is 300, the shift 150 and the centre 150 - 150 = 0, so
        // the bounds become -200 to 200 and no correction is due.
        const float shift = excess[axis] * (pivot[axis] - 0.5f);
        const float center = (_contentBounds.min[axis] + _contentBounds.max[axis]) * 0.5f - shift;
        _contentBounds.min[axis] = center - _viewBounds.Size()[axis] * 0.5f;
        _contentBounds.max[axis] = center + _viewBounds.Size()[axis] * 0.5f;
    }
}

// Returns the correction to add after moving the content by `delta` so that no gap shows at an
// edge; zero means the move is within limits. With the view's left edge at -200 and the content's
// at -150, the gap of 50 gives x = -50. Gaps up to 0.001 are ignored as rounding, and an axis that
// does not scroll is never corrected.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = _contentBounds.min + delta;
    const Vector2 max = _contentBounds.max + delta;
    if (_horizontal) {
        const float minOffset = _viewBounds.min.x - min.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float minOffset = _viewBounds.min.y - min.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// An axis that does not scroll keeps its present coordinate, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = _content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    _content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Speed left from an earlier scroll ends here, but an elastic return goes on until a drag
    // begins, since LateUpdate also coasts on an offset alone.
    _velocity = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActive() || !Ready()) return;
    UpdateBounds();
    _pointerStartLocalCursor = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                             _pointerStartLocalCursor);
    // OnDrag measures from this fixed start instead of adding up small moves, so errors do not
    // build up and the content stays under the pointer.
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActive() || !Ready()) return;
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, cursor))
        return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // The full correction puts the content exactly at the edge; the elastic case then gives back a
    // damped part of the pull.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    // The velocity is kept, so LateUpdate carries the content on from the drag's speed.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !Ready()) return;
    UpdateBounds();
    // One wheel turns whichever axis scrolls; a vertical list takes it on y, a horizontal one on x.
    const float notches = eventData.scrollDelta.y != 0.0f ? eventData.scrollDelta.y : eventData.scrollDelta.x;
    Vector2 move(0.0f);
    if (_vertical)
        move.y = -notches * _scrollSensitivity;
    else if (_horizontal)
        move.x = notches * _scrollSensitivity;
    Vector2 position = _content->AnchoredPosition() + move;
    if (_movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - _content->AnchoredPosition());
    // Without this, leftover inertia would keep pushing the content after the wheel step.
    StopMovement();
    SetContentAnchoredPosition(position);
}

// Moves the content for one frame without a pointer. Each axis chooses for itself: elastic return
// while it is past an edge, otherwise decaying inertia, otherwise a stop. Speeds below 1 unit per
// second become zero so that the motion ends.
void ScrollRect::Coast(float deltaTime, const Vector2& offset) {
    Vector2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            float speed = _velocity[axis];
            position[axis] = Detail::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                _elasticity, deltaTime);
            _velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
        } else if (_inertia) {
            // The rate is the share of speed left after one second, whatever the frame length: at
            // 0.25, half remains after half a second.
            _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
            if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * deltaTime;
        } else {
            _velocity[axis] = 0.0f;
        }
    }
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!Ready()) return;
    // Pending layouts may resize the content, so they run before the bounds are read.
    CanvasUpdate::RebuildLayouts();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while game time is slowed or stopped; the check below
    // also guards the division by it.
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime > 0.0f) {
        const Vector2 offset = CalculateOffset(Vector2(0.0f));
        if (!_dragging && (offset != Vector2(0.0f) || _velocity != Vector2(0.0f))) Coast(deltaTime, offset);
        if (_dragging && _inertia) {
            const Vector2 measured = (_content->AnchoredPosition() - _previousPosition) / deltaTime;
            // Closes part of the gap to the measured speed to smooth out jitter: at 0.02 s it
            // takes a fifth, so 0 moves to 100 when 500 is measured. From 0.1 s upwards the
            // measured speed is taken whole.
            _velocity += (measured - _velocity) * Detail::Clamp01(deltaTime * 10.0f);
        }
    }
    // A resize of the view or content also counts as a change, because it alters the normalized
    // position without any scrolling.
    if (_viewBounds != _previousViewBounds || _contentBounds != _previousContentBounds ||
        _content->AnchoredPosition() != _previousPosition) {
        _onValueChanged.Invoke(NormalizedPosition());
        UpdatePreviousData();
    }
}

void ScrollRect::UpdatePreviousData() {
    _previousPosition = _content ? _content->AnchoredPosition() : Vector2(0.0f);
    _previousViewBounds = _viewBounds;
    _previousContentBounds = _contentBounds;
}

// 0 means the left or bottom edges meet, 1 the right or top edges. Content of 1000 in a view of
// 400 hides 600; with 150 of it before the view's minimum edge the result is 0.25.
float ScrollRect::NormalizedPositionOnAxis(int axis) const {
    const float content = _contentBounds.Size()[axis];
    const float view = _viewBounds.Size()[axis];
    // Nothing is hidden here, so the division below would be by zero or nearly so.
    if (content <= view || Detail::Approximately(content, view))
        return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / (content - view);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    if (!Ready()) return 0.0f;
    UpdateBounds();
    return NormalizedPositionOnAxis(0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    if (!Ready()) return 0.0f;
    UpdateBounds();
    return NormalizedPositionOnAxis(1);
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

// Inverse of NormalizedPositionOnAxis. For content of 1000 in a view from -200 to 200, a value of
// 1 puts the content's minimum at -200 - 600 = -800 and its maximum at the view's 200. Values
// outside 0 to 1 are not clamped here, and the axis moves even if scrolling on it is switched off.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!Ready()) return;
    CanvasUpdate::RebuildLayouts();
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    const float contentMin = _viewBounds.min[axis] - value * hidden;
    Vector2 anchored = _content->AnchoredPosition();
    const float target = anchored[axis] + contentMin - _contentBounds.min[axis];
    // Tiny differences are dropped, which also leaves the current velocity running.
    if (std::fabs(anchored[axis] - target) <= 0.01f) return;
    anchored[axis] = target;
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.0f;
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    UpdatePreviousData();
}

void ScrollRect::OnDisable() {
    // A drag cut off by disabling does not resume; OnDrag ignores the pointer until another
    // OnBeginDrag.
    _dragging = false;
    _velocity = Vector2(0.0f);
}

}  // namespace Engine::UI
