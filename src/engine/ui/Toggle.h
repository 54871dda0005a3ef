#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChange.h"

namespace Engine::UI {

class Graphic;
class ToggleGroup;

/// An on/off switch flipped by a click. Its mark graphic shows while on (drawn with alpha 1 or
/// 0). In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the state changes (a group may refuse to turn the last one off).
    void SetIsOn(bool on) { Set(on, ValueChange::Notify); }
    void SetIsOnWithoutNotify(bool on) { Set(on, ValueChange::Silent); }

    /// The mark shown while on.
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return _group.Get(); }
    /// Joins `group` (null leaves the current one).
    void SetGroup(ToggleGroup* group);

    Event<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, ValueChange change);
    /// Off without asking the group (the group's own changes).
    void SwitchOff(ValueChange change);
    void ShowMark();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    Event<bool> _onValueChanged;
};

}  // namespace Engine::UI
