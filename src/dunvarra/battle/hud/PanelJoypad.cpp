#include "dunvarra/battle/hud/PanelJoypad.h"

#include <algorithm>
#include <cmath>

#include "dunvarra/battle/unit/Unit.h"
#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Dunvarra::Battle {

namespace {

/// The mouse while its button is held, else the first finger down; false when neither is.
bool PrimaryPointer(Engine::Vector2& position) {
    if (Engine::Input::PointerHeld()) {
        position = Engine::Input::PointerPosition();
        return true;
    }
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) continue;
        position = touch.position;
        return true;
    }
    // A press and release within one frame still leaves where it happened.
    position = Engine::Input::PointerPosition();
    return false;
}

}  // namespace

PanelJoypad::PanelJoypad(const Bindings& bindings)
    : _interactable(bindings._interactable),
      _invisible(bindings._invisible),
      _conditionRadius(bindings._conditionRadius),
      _limitRadius(bindings._limitRadius),
      _group(bindings._group),
      _viewport(bindings._viewport),
      _defaultRoot(bindings._defaultRoot),
      _frame(bindings._frame),
      _pad(bindings._pad) {}

IPlayableCharacter* PanelJoypad::Target() const {
    if (_targetIsObject && !_targetObject) return nullptr;
    return _target;
}

void PanelJoypad::SetTarget(IPlayableCharacter* target) {
    _target = target;
    auto* object = dynamic_cast<Engine::Object*>(target);
    _targetIsObject = object != nullptr;
    _targetObject = object;
}

void PanelJoypad::Init() {
    ReturnFrameToRest();
    SetGroupAlpha(0.0f);
    Calc_Factor();
}

void PanelJoypad::Calc_Factor() {
    Engine::UI::RectTransform* viewport = _viewport.Get();
    if (viewport == nullptr) return;
    const auto width = static_cast<float>(Engine::UI::Screen::Width());
    const auto height = static_cast<float>(Engine::UI::Screen::Height());
    if (width <= 0.0f || height <= 0.0f) return;
    _xFactor = viewport->GetRect().width / width;
    _yFactor = viewport->GetRect().height / height;
}

void PanelJoypad::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (_interactable) BeginInput(eventData.position);
}

void PanelJoypad::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    if (!_interactable) return;
    // The stick goes where the finger let go before it lets go: a flick that began and ended
    // within one frame still aims (a skill fires on this release, before any update runs).
    if (_beginInput) DragInput(eventData.position);
    FinishInput();
}

void PanelJoypad::BeginInput(Engine::Vector2 pressedAt) {
    // The window may have changed size since the scene started, and the viewport's rectangle is
    // only laid out after the first interface pass: factors from Init alone could be stale or 0.
    Calc_Factor();
    if (IPlayableCharacter* target = Target()) target->BeginControl();
    if (!_invisible) SetGroupAlpha(1.0f);
    _beginInput = true;
    // Where the press happened, not where the pointer is at the end of the frame: events of one
    // frame arrive one by one, and the pointer may have moved on since.
    _beginPoint = pressedAt;
    if (Engine::UI::RectTransform* frame = _frame.Get())
        frame->SetAnchoredPosition({_beginPoint.x * _xFactor, _beginPoint.y * _yFactor});
    if (Engine::UI::RectTransform* pad = _pad.Get()) pad->SetAnchoredPosition({0.0f, 0.0f});
}

void PanelJoypad::Update() {
    if (!_interactable) {
        if (_beginInput) FinishInput();
        return;
    }
    Engine::Vector2 pointer;
    if (_beginInput && PrimaryPointer(pointer)) DragInput(pointer);
}

void PanelJoypad::DragInput(Engine::Vector2 pointer) {
    const Engine::UI::RectTransform* frame = _frame.Get();
    const Engine::Vector2 origin =
        frame != nullptr ? frame->AnchoredPosition() : _beginPoint * Engine::Vector2(_xFactor, _yFactor);
    const Engine::Vector2 d(pointer.x * _xFactor - origin.x, pointer.y * _yFactor - origin.y);
    const float m = std::sqrt(d.x * d.x + d.y * d.y);
    Engine::UI::RectTransform* pad = _pad.Get();
    IPlayableCharacter* target = Target();
    if (m < _conditionRadius) {
        if (target != nullptr) target->FinishMoveFactor();
        if (pad != nullptr) pad->SetAnchoredPosition(d);
        return;
    }
    const float angle = std::atan2(d.x, d.y);
    if (target != nullptr) target->UpdateMoveFactor(angle, std::clamp(m / _limitRadius, 0.0f, 1.0f));
    if (pad != nullptr)
        pad->SetAnchoredPosition(
            m > _limitRadius ? Engine::Vector2(std::sin(angle) * _limitRadius, std::cos(angle) * _limitRadius)
                             : d);
}

void PanelJoypad::FinishInput() {
    SetGroupAlpha(0.0f);
    if (IPlayableCharacter* target = Target()) {
        target->FinishMoveFactor();
        target->FinishControl();
    }
    _beginInput = false;
    ReturnFrameToRest();
}

void PanelJoypad::SetGroupAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* group = _group.Get()) group->SetAlpha(alpha);
}

void PanelJoypad::ReturnFrameToRest() {
    Engine::UI::RectTransform* frame = _frame.Get();
    if (frame != nullptr && _defaultRoot) frame->SetPosition(_defaultRoot->Position());
    if (Engine::UI::RectTransform* pad = _pad.Get()) pad->SetLocalPosition(Engine::Vector3(0.0f));
}

}  // namespace Dunvarra::Battle
