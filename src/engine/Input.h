#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/MathTypes.h"

namespace Engine {

/// The keys the game and its tools read.
enum class KeyCode : std::uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Space, Return, UpArrow, DownArrow, LeftArrow, RightArrow,
    Back,  // a phone's back key
    // clang-format on
    Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};  // screen pixels, origin at the lower-left corner
    TouchPhase phase = TouchPhase::Began;
};

/// One change fed to the input, in the form recordings keep and replays feed back.
struct InputFeedEvent {
    enum class Kind : std::uint8_t { Pointer, Touch, Key, Wheel };
    std::int64_t frame = 0;  // the frame it took effect in (recordings only)
    Kind kind = Kind::Pointer;
    Vector2 position{0.0f, 0.0f};  // pointer and touch
    bool held = false;             // pointer and key
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    KeyCode key = KeyCode::A;
    float wheel = 0.0f;  // wheel notches
};

/// Pointer, touch and key state for the current frame. A backend feeds raw state from the frame
/// loop's input hook (a test feeds it between frames); right after that hook the frame loop calls
/// BeginFrame, which turns what was fed into this frame's state and edges. Whatever is fed later
/// in a frame counts from the next one, so input never changes in the middle of a frame.
/// Besides the state, the frame keeps its feeds in order (FrameEvents): the interface reads them
/// one by one, so a press and release that came in one frame still click, and two taps are two.
class Input {
public:
    // Feeding, in the order things happened.
    /// The primary pointer (mouse, or the first finger) at `position`, held or not.
    static void FeedPointer(Vector2 position, bool held);
    /// A finger's change; a Began for a finger already down, or a change for an unknown finger,
    /// is ignored.
    static void FeedTouch(int fingerId, Vector2 position, TouchPhase phase);
    static void FeedKey(KeyCode key, bool held);
    /// Any of the feeds (pointer, touch, key, wheel).
    static void Feed(const InputFeedEvent& event);
    /// Raised in BeginFrame for every feed as it takes effect, in feed order (recordings listen).
    static Event<const InputFeedEvent&>& OnFeedApplied();
    /// Mouse-wheel notches (positive away from the user); several feeds in a frame add up.
    static void FeedWheel(float notches);

    /// Frame loop only: drops last frame's edges and ended touches, then applies what was fed.
    static void BeginFrame();

    /// The feeds that took effect this frame, in feed order (a touch feed that was ignored is
    /// not among them). Valid until the next BeginFrame.
    static const std::vector<InputFeedEvent>& FrameEvents();
    /// How many times `key` went down this frame (GetKeyDown only says whether it did).
    static int KeyPresses(KeyCode key);

    /// Primary pointer position in screen pixels.
    static Vector2 PointerPosition();
    static bool PointerHeld();
    /// Pressed this frame.
    static bool PointerDown();
    /// Released this frame (both edges are set when a press and release came in one frame).
    static bool PointerUp();

    /// The wheel notches of this frame (0 when the wheel did not turn).
    static float WheelDelta();

    static int TouchCount();
    /// The touch at `index` in [0, TouchCount()), in the order the fingers went down.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    /// On by default; when off, only the first finger down is tracked.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// No pointer, touches, keys or pending feeds; multi-touch on.
    static void Reset();
};

}  // namespace Engine
