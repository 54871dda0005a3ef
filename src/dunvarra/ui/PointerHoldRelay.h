#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Dunvarra::UI {

/// Reports the pointer going down on and coming up from its object, for buttons that act while
/// held (put it on the button's object; the button still gets its click).
class PointerHoldRelay : public Engine::Behaviour,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerUpHandler {
public:
    Engine::Event<>& OnPressed() { return _onPressed; }
    Engine::Event<>& OnReleased() { return _onReleased; }

    void OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) override { _onPressed.Invoke(); }
    void OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) override { _onReleased.Invoke(); }

private:
    Engine::Event<> _onPressed;
    Engine::Event<> _onReleased;
};

}  // namespace Dunvarra::UI
