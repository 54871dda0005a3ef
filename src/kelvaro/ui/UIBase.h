#pragma once

#include "engine/Behaviour.h"

namespace Engine::UI {
class Button;
class Toggle;
}  // namespace Engine::UI

namespace Kelvaro::UI {

/// Base of every view. A view "X" derives from "X_Base", which only declares the view's widgets
/// (BTN_ buttons, IMG_ images, TMP_/TXT_ texts, GO_ objects, RTF_ rectangles, AMT_ animators);
/// the code that builds the view binds them (ViewBinder) and routes every button click to
/// OnButtonEvent and every toggle change to OnToggleEvent.
class UIBase : public Engine::Behaviour {
public:
    /// A bound button was clicked. Does nothing unless overridden.
    virtual void OnButtonEvent(Engine::UI::Button& button);
    /// A bound toggle changed. Does nothing unless overridden.
    virtual void OnToggleEvent(Engine::UI::Toggle& toggle);

    /// Routes the button's clicks to OnButtonEvent for as long as both exist.
    void ListenTo(Engine::UI::Button& button);
    /// Routes the toggle's changes to OnToggleEvent for as long as both exist.
    void ListenTo(Engine::UI::Toggle& toggle);
};

}  // namespace Kelvaro::UI
