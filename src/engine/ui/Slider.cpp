/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * input becomes a fraction along the parent of the handle or fill, then a value, and ends in Set,
 * where clamping, redrawing and notification happen in that order. Changes to the range or to
 * rounding pass the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    // Cached here for UpdateVisuals, so an Image added to the fill later is only found by another
    // SetFillRect.
    _fillImage = rect == nullptr ? nullptr : rect->GetGameObject().GetComponent<Image>();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, ValueChange::Notify);
    // Needed although Set redraws too: Set returns early when the value stays the same, yet its
    // fraction may have moved. With a minimum of 0, raising the maximum from 10 to 20 takes a
    // value of 5 from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, ValueChange::Notify);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, ValueChange::Notify);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    const float clamped = Detail::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::Set(float value, ValueChange change) {
    const float clamped = ClampValue(value);
    // Compared after clamping, so pushing further past an end raises no event, and a listener that
    // sets the same value again does not loop.
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (change == ValueChange::Notify) _onValueChanged.Invoke(clamped);
}

float Slider::NormalizedValue() const {
    if (Detail::Approximately(_minValue, _maxValue)) return 0.0f;
    return Detail::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Detail::Lerp(_minValue, _maxValue, value));
}

int Slider::AxisIndex() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

RectTransform* Slider::ClickRect() const {
    // The handle's parent takes precedence; the fill's parent serves only when there is no handle.
    const RectTransform* inner = _handleRect ? _handleRect.Get() : _fillRect.Get();
    return inner == nullptr ? nullptr : dynamic_cast<RectTransform*>(inner->Parent());
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float position = Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    if (_fillRect) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        if (_fillImage && _fillImage->GetType() == Image::Type::Filled) {
            _fillImage->SetFillAmount(NormalizedValue());
        } else if (Reversed()) {
            // Fills from the far end: RightToLeft at 0.25 gives position 0.75, so the fill spans
            // 0.75 to 1.
            min[axis] = position;
        } else {
            max[axis] = position;
        }
        _fillRect->SetAnchors(min, max);
    }
    if (_handleRect) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        // Both anchors meet on the sliding axis, so the handle moves without stretching, while it
        // spans its parent on the other axis.
        min[axis] = max[axis] = position;
        _handleRect->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = ClickRect();
    const int axis = AxisIndex();
    if (clickRect == nullptr || clickRect->GetRect().Size()[axis] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, local))
        return;
    // Measures from the rectangle's corner instead of its pivot. In a 200 wide rectangle starting
    // at -100, a local x of -40 becomes 60, a fraction of 0.3.
    local -= clickRect->GetRect().Position();
    const float fraction = Detail::Clamp01((local - _dragOffset)[axis] / clickRect->GetRect().Size()[axis]);
    SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    _dragOffset = Vector2(0.0f);
    Vector2 local;
    if (_handleRect && ClickRect() != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*_handleRect, eventData.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*_handleRect, eventData.position, local)) {
        // Grabbing the handle keeps it under the finger instead of jumping.
        _dragOffset = local;
        // The value stays as it is until the pointer moves; UpdateDrag then subtracts the stored
        // offset.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag start with the first movement instead of after a minimum distance.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value into range without telling listeners, since enabling is not a user change.
    Set(_value, ValueChange::Silent);
    UpdateVisuals();
}

}  // namespace Engine::UI
