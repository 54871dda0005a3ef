#pragma once

#include "engine/ui/Button.h"

namespace Kelvaro::UI {

/// A button that fires on touch-down instead of on release, at most once every half second of
/// real time (counted from the start of the run, so a touch in its first half second is ignored).
/// A press and release on it fires nothing more.
class FastButton : public Engine::UI::Button {
public:
    static constexpr double MinInterval = 0.5;

    /// Fires OnClick when active, interactable and the last firing is half a second old.
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    float sec = 0.0f;  // real time of the last firing
};

}  // namespace Kelvaro::UI
