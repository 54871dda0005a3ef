#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// Raises OnClick when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    /// Clicks it from code, as a pointer would (only while active and interactable).
    void Press();

private:
    Event<> _onClick;
};

}  // namespace Engine::UI
