#pragma once

#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine::UI {

class Graphic;

/// The graphic a screen point hits, with where it sits in the drawing order.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the canvas that draws it
    int depth = 0;         // position in that canvas's drawing order
    Vector2 screenPosition{0.0f};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

/// One pointer (a touch or the mouse) as the event system tracks it, handed to every handler.
/// Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};        // since the previous report of this pointer
    Vector2 scrollDelta{0.0f};  // wheel notches of this frame (y positive away from the user)
    Vector2 pressPosition{0.0f};
    bool pressed = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // received the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;      // receives the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    double clickTime = 0.0;  // real time of the press
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace Engine::UI
