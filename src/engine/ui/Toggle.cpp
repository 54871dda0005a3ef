/*
 * Flips a switch on a click, shows its state through the mark's alpha and keeps its group
 * informed. Set is the path for clicks and callers and obeys the group's rule; SwitchOff is the
 * group's own way in and skips that rule. A toggle is registered with its group while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group before the reference changes. An inactive toggle only stores the group,
    // and OnEnable registers it later.
    if (_group && IsActive()) _group->UnregisterToggle(*this);
    _group = group;
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this, ValueChange::Notify);
    }
}

void Toggle::Set(bool on, ValueChange change) {
    if (on == _isOn) return;
    ToggleGroup* group = _group.Get();
    const bool grouped = group != nullptr && group->IsActive() && IsActive();
    // A group that may not be empty keeps its only checked toggle on.
    if (grouped && !on && !group->AllowSwitchOff() && !group->AnyOtherToggleOn(*this)) return;
    // The state changes before the group hears of it, so listeners of the toggles being switched
    // off already see this one on.
    _isOn = on;
    if (grouped && on) group->NotifyToggleOn(*this, change);
    ShowMark();
    if (change == ValueChange::Notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::SwitchOff(ValueChange change) {
    if (!_isOn) return;
    _isOn = false;
    ShowMark();
    if (change == ValueChange::Notify) _onValueChanged.Invoke(false);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::ShowMark() {
    if (Graphic* mark = _graphic.Get()) {
        Color color = mark->RendererColor();
        color.a = _isOn ? 1.0f : 0.0f;
        mark->SetRendererColor(color);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (_group) _group->RegisterToggle(*this);
    ShowMark();
}

void Toggle::OnDisable() {
    if (_group) _group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

}  // namespace Engine::UI
