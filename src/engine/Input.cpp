/*
 * Queued feeds become one steady picture of pointer, touches, keys and wheel for each frame. The
 * Feed functions just append to a pending list; BeginFrame wipes the previous frame's edges, takes
 * that list over and applies it in order, and the getters read the result from the same state
 * object. A feed therefore stays invisible to the getters until the next BeginFrame. The state is
 * shared without a lock, so calls must come from one thread at a time.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "engine/FacadeReset.h"

namespace Engine {

namespace {
// The held flag carries over from frame to frame, while the edges and the press count describe the
// current frame alone.
struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
    int presses = 0;  // rising edges this frame

    void ClearEdges() {
        down = up = false;
        presses = 0;
    }
    // Compares with the previous value, so feeding the same value twice makes no second edge.
    // Starting released, the feeds true, false, true in one frame leave held, down and up all true
    // and presses at 2.
    void Set(bool nowHeld) {
        if (nowHeld && !held) {
            down = true;
            ++presses;
        }
        if (!nowHeld && held) up = true;
        held = nowHeld;
    }
};

struct PointerFeed {
    Vector2 position;
    bool held;
};
struct KeyFeed {
    KeyCode key;
    bool held;
};
struct WheelFeed {
    float notches;
};
using PendingFeed = std::variant<PointerFeed, Touch, KeyFeed, WheelFeed>;

// Count stands last in KeyCode, so its value is the number of keys; a new key has to go before it
// to get a place in the array.
constexpr std::size_t keyCount = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::vector<PendingFeed> pending;
    Vector2 pointerPosition{0.0f, 0.0f};
    Button pointer;
    std::vector<Touch> touches;
    bool multiTouch = true;
    std::array<Button, keyCount> keys{};
    Event<const InputFeedEvent&> feedApplied;
    std::vector<InputFeedEvent> frameEvents;
    float wheel = 0.0f;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
InputState& State() {
    static InputState state;
    return state;
}

const FacadeReset::Registrar inputReset{"Input", FacadeReset::ServiceOrder, [] { Input::Reset(); }};

// The pointer leads into the touches vector, so it must not be kept across a push_back or an
// erase.
Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

bool Ended(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// Whether the touch took effect.
bool ApplyTouch(const Touch& fed) {
    InputState& state = State();
    Touch* known = FindTouch(fed.fingerId);
    if (fed.phase == TouchPhase::Began) {
        // With multi-touch off, one listed touch is enough to refuse a new finger.
        if (known != nullptr || (!state.multiTouch && !state.touches.empty())) return false;
        state.touches.push_back(fed);
        return true;
    }
    // A touch that has ended stays listed until the next BeginFrame but takes no further changes.
    if (known == nullptr || Ended(known->phase)) return false;
    // The position is taken even when the phase is kept: Began at (10, 10) then Moved to (14, 10)
    // within a frame leaves a Began touch at (14, 10).
    known->position = fed.position;
    // A finger that began this frame stays Began however it moved until the frame is seen.
    if (known->phase != TouchPhase::Began || Ended(fed.phase)) known->phase = fed.phase;
    return true;
}

// Fields that the feed's kind doesn't use keep their defaults, and so does frame, which
// InputRecorder fills in on its own copy. The last branch takes whatever is left to be a Touch, so
// a new kind of feed needs a branch ahead of it.
InputFeedEvent Described(const PendingFeed& feed) {
    InputFeedEvent event;
    if (const auto* pointer = std::get_if<PointerFeed>(&feed)) {
        event.kind = InputFeedEvent::Kind::Pointer;
        event.position = pointer->position;
        event.held = pointer->held;
    } else if (const auto* key = std::get_if<KeyFeed>(&feed)) {
        event.kind = InputFeedEvent::Kind::Key;
        event.key = key->key;
        event.held = key->held;
    } else if (const auto* wheel = std::get_if<WheelFeed>(&feed)) {
        event.kind = InputFeedEvent::Kind::Wheel;
        event.wheel = wheel->notches;
    } else {
        const Touch& touch = std::get<Touch>(feed);
        event.kind = InputFeedEvent::Kind::Touch;
        event.fingerId = touch.fingerId;
        event.position = touch.position;
        event.phase = touch.phase;
    }
    return event;
}

void Apply(const PendingFeed& feed) {
    InputState& state = State();
    bool tookEffect = true;
    if (const auto* pointer = std::get_if<PointerFeed>(&feed)) {
        state.pointerPosition = pointer->position;
        state.pointer.Set(pointer->held);
    } else if (const auto* key = std::get_if<KeyFeed>(&feed)) {
        if (static_cast<std::size_t>(key->key) >= keyCount) return;
        state.keys[static_cast<std::size_t>(key->key)].Set(key->held);
    } else if (const auto* wheel = std::get_if<WheelFeed>(&feed)) {
        state.wheel += wheel->notches;
    } else {
        tookEffect = ApplyTouch(std::get<Touch>(feed));
    }
    const InputFeedEvent described = Described(feed);
    if (tookEffect) state.frameEvents.push_back(described);
    // Recordings keep every feed, ignored ones too, so a replay feeds exactly what came.
    if (state.feedApplied.ListenerCount() > 0) state.feedApplied.Invoke(described);
}

// A code outside the array reads as a key that is up and has no edges.
const Button& Key(KeyCode key) {
    static const Button none;
    const auto index = static_cast<std::size_t>(key);
    return index < keyCount ? State().keys[index] : none;
}
}  // namespace

void Input::FeedPointer(Vector2 position, bool held) {
    State().pending.emplace_back(PointerFeed{position, held});
}

void Input::FeedTouch(int fingerId, Vector2 position, TouchPhase phase) {
    State().pending.emplace_back(Touch{fingerId, position, phase});
}

void Input::FeedKey(KeyCode key, bool held) {
    State().pending.emplace_back(KeyFeed{key, held});
}

// Goes through the typed feeds, so a replayed event waits in the same queue as a live one. Its
// frame number is not used here.
void Input::Feed(const InputFeedEvent& event) {
    switch (event.kind) {
        case InputFeedEvent::Kind::Pointer:
            FeedPointer(event.position, event.held);
            break;
        case InputFeedEvent::Kind::Touch:
            FeedTouch(event.fingerId, event.position, event.phase);
            break;
        case InputFeedEvent::Kind::Key:
            FeedKey(event.key, event.held);
            break;
        case InputFeedEvent::Kind::Wheel:
            FeedWheel(event.wheel);
            break;
    }
}

Event<const InputFeedEvent&>& Input::OnFeedApplied() {
    return State().feedApplied;
}

void Input::FeedWheel(float notches) {
    State().pending.emplace_back(WheelFeed{notches});
}

float Input::WheelDelta() {
    return State().wheel;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.wheel = 0.0f;
    state.pointer.ClearEdges();
    for (Button& key : state.keys)
        key.ClearEdges();
    // Ended touches must go before the loop below: it overwrites each phase with Stationary, after
    // which a lifted finger could no longer be told from a resting one.
    std::erase_if(state.touches, [](const Touch& t) { return Ended(t.phase); });
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Stationary;
    state.frameEvents.clear();
    std::vector<PendingFeed> pending;
    // Taking the queue away first lets a listener feed more input while this loop runs: the new
    // feed lands in the empty list for the next frame and can't invalidate the iteration.
    pending.swap(state.pending);
    for (const PendingFeed& feed : pending)
        Apply(feed);
}

const std::vector<InputFeedEvent>& Input::FrameEvents() {
    return State().frameEvents;
}

int Input::KeyPresses(KeyCode key) {
    return Key(key).presses;
}

Vector2 Input::PointerPosition() {
    return State().pointerPosition;
}
bool Input::PointerHeld() {
    return State().pointer.held;
}
bool Input::PointerDown() {
    return State().pointer.down;
}
bool Input::PointerUp() {
    return State().pointer.up;
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

const Touch& Input::GetTouch(int index) {
    // An index out of range throws std::out_of_range; a negative one does too, as the cast makes
    // it a huge value.
    return State().touches.at(static_cast<std::size_t>(index));
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Works at once, without waiting for BeginFrame. Touches already tracked stay; only a later
    // Began is judged by the new value.
    State().multiTouch = enabled;
}

bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return Key(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return Key(key).up;
}

void Input::Reset() {
    // One assignment covers the whole state, so a field added to InputState is reset to its
    // initialiser without a change here.
    State() = InputState{};
}

}  // namespace Engine
