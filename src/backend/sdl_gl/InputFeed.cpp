/*
 * Replays a batch of window events as calls to Engine::Input, one call per event in list order, so
 * a press and a release in the same batch both get through. The mouse button flag is the only
 * state that outlives a batch.
 */
#include "backend/sdl_gl/InputFeed.h"

#include "engine/Input.h"

namespace SdlGlBackend {

void InputFeed::Feed(const std::vector<InputEvent>& events) {
    using Engine::Input;
    using Engine::TouchPhase;
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEventType::PointerDown:
                _pointerHeld = true;
                Input::FeedPointer(event.position, true);
                break;
            case InputEventType::PointerMove:
                // A move event carries no button state, so the flag left by the last press or
                // release supplies it: down, move, up feeds true, true, false.
                Input::FeedPointer(event.position, _pointerHeld);
                break;
            case InputEventType::PointerUp:
                _pointerHeld = false;
                Input::FeedPointer(event.position, false);
                break;
            case InputEventType::TouchDown:
                Input::FeedTouch(event.fingerId, event.position, TouchPhase::Began);
                break;
            case InputEventType::TouchMove:
                Input::FeedTouch(event.fingerId, event.position, TouchPhase::Moved);
                break;
            case InputEventType::TouchUp:
                Input::FeedTouch(event.fingerId, event.position, TouchPhase::Ended);
                break;
            case InputEventType::Wheel:
                Input::FeedWheel(event.wheel);
                break;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp:
                // Both key cases share this call; the comparison yields true for KeyDown and false
                // for KeyUp.
                Input::FeedKey(event.key, event.type == InputEventType::KeyDown);
                break;
        }
    }
}

}  // namespace SdlGlBackend
