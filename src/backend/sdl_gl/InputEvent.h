#pragma once

#include "engine/Input.h"
#include "engine/MathTypes.h"

namespace SdlGlBackend {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,
    KeyDown,
    KeyUp
};

/// One mouse, touch or key event of the window, as plain data for the input and interface layers.
/// Positions are drawable pixels with the origin at the bottom-left corner (the top edge is at
/// the drawable height). Only the left mouse button counts as the pointer's press.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    /// Touches: the lowest id not held by another finger when this one went down (0, 1, ...),
    /// kept until it lifts, as phones number their fingers. -1 for the mouse.
    int fingerId = -1;
    Engine::Vector2 position{0.0f};
    /// Wheel: notches turned, positive away from the user (the pointer stays where it was).
    float wheel = 0.0f;
    /// Keys: which one (only the keys Engine::KeyCode names are reported; repeats are not).
    Engine::KeyCode key = Engine::KeyCode::Escape;
};

}  // namespace SdlGlBackend
