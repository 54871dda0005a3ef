/*
 * Fires the click on press and limits its rate: after a firing at 10.0 s, a touch at 10.3 is
 * ignored and one at 10.5 fires.
 */
#include "kelvaro/ui/FastButton.h"

#include "engine/Time.h"

namespace Kelvaro::UI {

void FastButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (!IsActive() || !IsInteractable()) return;
    const double now = Engine::Time::RealtimeSinceStartup();
    if (now - sec < MinInterval) return;
    OnClick().Invoke();
    sec = static_cast<float>(now);
}

// Left empty so that the release does not reach the base button's click and fire a second time.
void FastButton::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {}

}  // namespace Kelvaro::UI
