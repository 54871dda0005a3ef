#pragma once

#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class RectTransform;

/// Scrolls a content rectangle inside a viewport by dragging. After a release the content
/// coasts with its velocity, which decays by DecelerationRate per second (unscaled time); Elastic
/// content springs back inside the viewport, Clamped content never leaves it. The normalised
/// position is 0 at the left/bottom end and 1 at the right/top end.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    /// The visible area; this object's own rectangle when not set.
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    /// Seconds the elastic pull-back takes, roughly.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float elasticity) { _elasticity = elasticity; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// The fraction of the velocity left after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    /// Canvas units per second.
    const Vector2& Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2(0.0f); }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(position, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(position, 1); }

    /// Raised with the normalised position whenever the content or the bounds moved this frame.
    Event<Vector2>& OnValueChanged() { return _onValueChanged; }

    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    /// A wheel notch away from the user brings earlier content into view (content moves down).
    void OnScroll(PointerEventData& eventData) override;
    /// Content units moved per wheel notch.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    void LateUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    /// Content set, and a view rectangle to scroll it in.
    bool Ready() const;
    RectTransform& ViewRect() const;
    /// Re-measures the view and the content (cached for the offset and position maths).
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    float NormalizedPositionOnAxis(int axis) const;
    void UpdatePreviousData();
    void Coast(float deltaTime, const Vector2& offset);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Vector2 _velocity{0.0f};
    bool _dragging = false;
    float _scrollSensitivity = 60.0f;
    Vector2 _pointerStartLocalCursor{0.0f};
    Vector2 _contentStartPosition{0.0f};
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    Bounds _previousViewBounds;
    Bounds _previousContentBounds;
    Vector2 _previousPosition{0.0f};
    Event<Vector2> _onValueChanged;
};

}  // namespace Engine::UI
