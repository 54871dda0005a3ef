#pragma once

#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

/// Turns pointer events into interface events. Each report names one pointer (touch id, screen
/// position in pixels with the origin bottom-left, pressed or not);
/// a press goes to the topmost raycast target under it (canvases by sorting order, later
/// siblings above earlier ones), then bubbles up to the nearest object that handles it. Moving
/// past the drag threshold while pressed starts a drag and cancels the click. A static facade.
class EventSystem {
public:
    /// Reports one pointer for this frame. A pointer that is not pressed and was not pressed
    /// only updates what it hovers.
    static void ProcessPointer(int pointerId, const Vector2& screenPosition, bool pressed);

    /// Reports this frame's input events from Engine::Input::FrameEvents, one by one in the order
    /// they happened (the frame loop calls it right after the input phase), so a press and
    /// release inside one frame click and two taps are two clicks. Touches use their finger ids,
    /// the mouse MousePointerId; an idle mouse is not reported, so no raycast runs without a
    /// press. A wheel step scrolls under where the mouse was at that moment.
    static void ProcessInput();
    /// The wheel turned `notches` with the pointer at `screenPosition`: the nearest scroll handler
    /// under it (or above the object hit) gets it.
    static void ProcessScroll(const Vector2& screenPosition, float notches);
    static constexpr int MousePointerId = -1;

    /// Pixels a pressed pointer must move before a drag begins (default 10).
    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    /// Every raycast target under the point, topmost first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition);
    /// The topmost raycast target under the point (invalid when none).
    static RaycastResult Raycast(const Vector2& screenPosition);

    /// Whether the pointer was over an interface object when last reported.
    static bool IsPointerOverGameObject(int pointerId);

    /// The state of a pointer reported before, or null.
    static const PointerEventData* Pointer(int pointerId);

    /// Forgets every pointer, ending drags and presses with their up and end-drag events.
    static void ReleaseAllPointers();

    static void Reset();

private:
    static void Press(PointerEventData& data);
    static void Move(PointerEventData& data);
    static void Release(PointerEventData& data);
};

}  // namespace Engine::UI
