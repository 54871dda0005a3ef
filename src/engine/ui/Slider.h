#pragma once

#include "engine/Event.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChange.h"

namespace Engine::UI {

class Image;
class RectTransform;

/// A value between a minimum and a maximum, shown by a fill rectangle (its anchors, or the fill
/// amount when the fill is a Filled image) and a handle, and set by pressing or dragging along
/// the fill's parent. The value is always clamped, and rounded (half to even) with whole numbers.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float MinValue() const { return _minValue; }
    /// Re-clamps the value (raising OnValueChanged when it moves).
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    /// Clamps (and rounds), then raises OnValueChanged if the value changed.
    void SetValue(float value) { Set(value, ValueChange::Notify); }
    void SetValueWithoutNotify(float value) { Set(value, ValueChange::Silent); }
    /// The value as a fraction of the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, ValueChange change);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int AxisIndex() const;
    bool Reversed() const;
    RectTransform* ClickRect() const;

    Ref<RectTransform> _fillRect;
    Ref<Image> _fillImage;
    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Vector2 _dragOffset{0.0f};
    Event<float> _onValueChanged;
};

}  // namespace Engine::UI
