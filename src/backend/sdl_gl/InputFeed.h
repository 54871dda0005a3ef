#pragma once

#include <vector>

#include "backend/sdl_gl/InputEvent.h"

namespace SdlGlBackend {

/// Hands the window's events to Engine::Input: the mouse as the primary pointer (FeedPointer),
/// fingers as touches with their ids (FeedTouch),
/// keys as keys (FeedKey). Keeps whether the mouse button is held, so
/// that moves report it. Call from the frame loop's input phase, after SdlWindow::PumpEvents.
class InputFeed {
public:
    void Feed(const std::vector<InputEvent>& events);

private:
    bool _pointerHeld = false;
};

}  // namespace SdlGlBackend
