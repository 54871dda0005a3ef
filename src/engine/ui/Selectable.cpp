/*
 * Turns the interactable switch, the canvas groups and the pointer's press into one state, and
 * tints the target graphic to match. The state is not stored but worked out on demand, so whatever
 * changes one of its inputs calls ApplyTransition afterwards.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

Graphic* Selectable::TargetGraphic() const {
    // Looked up late, so the graphic may be added after the widget.
    return _targetGraphicSet ? _targetGraphic.Get() : GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // Forgets the press, so switching interaction back on shows Normal rather than Pressed.
    if (!interactable) _isPointerDown = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    _targetGraphicSet = true;
    ApplyTransition();
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTransition();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // Checked first, so Disabled wins over a press still held, for instance when a canvas group
    // blocks interaction midway.
    if (!IsInteractable()) return SelectionState::Disabled;
    return _isPointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsActive() || !IsInteractable()) return;
    _isPointerDown = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    // Unlike the press, the release has no guard: it must clear the flag even if the widget became
    // non-interactable meanwhile.
    _isPointerDown = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    _isPointerDown = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr || _transition != Transition::ColorTint) return;
    Color tint = _colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    // Scales alpha along with the colour: a multiplier of 0.5 turns an opaque tint half
    // transparent.
    const float m = _colors.colorMultiplier;
    graphic->SetRendererColor(Color{tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

}  // namespace Engine::UI
