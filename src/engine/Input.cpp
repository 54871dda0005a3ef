#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "engine/FacadeReset.h"

namespace Engine {

namespace {
struct Button {
    bool held = false;
    bool down = false;
    bool up = false;

    void ClearEdges() { down = up = false; }
    void Set(bool nowHeld) {
        if (nowHeld && !held) down = true;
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
using Feed = std::variant<PointerFeed, Touch, KeyFeed>;

constexpr std::size_t keyCount = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::vector<Feed> pending;
    Vector2 pointerPosition{0.0f, 0.0f};
    Button pointer;
    std::vector<Touch> touches;
    bool multiTouch = true;
    std::array<Button, keyCount> keys{};
    float pendingWheel = 0.0f;
    float wheel = 0.0f;
};

InputState& State() {
    static InputState state;
    return state;
}

const FacadeReset::Registrar inputReset{"Input", FacadeReset::ServiceOrder, [] { Input::Reset(); }};

Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

bool Ended(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void ApplyTouch(const Touch& fed) {
    InputState& state = State();
    Touch* known = FindTouch(fed.fingerId);
    if (fed.phase == TouchPhase::Began) {
        if (known != nullptr || (!state.multiTouch && !state.touches.empty())) return;
        state.touches.push_back(fed);
        return;
    }
    if (known == nullptr || Ended(known->phase)) return;
    known->position = fed.position;
    // A finger that began this frame stays Began however it moved until the frame is seen.
    if (known->phase != TouchPhase::Began || Ended(fed.phase)) known->phase = fed.phase;
}

void Apply(const Feed& feed) {
    InputState& state = State();
    if (const auto* pointer = std::get_if<PointerFeed>(&feed)) {
        state.pointerPosition = pointer->position;
        state.pointer.Set(pointer->held);
    } else if (const auto* key = std::get_if<KeyFeed>(&feed)) {
        state.keys[static_cast<std::size_t>(key->key)].Set(key->held);
    } else {
        ApplyTouch(std::get<Touch>(feed));
    }
}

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

void Input::FeedWheel(float notches) {
    State().pendingWheel += notches;
}

float Input::WheelDelta() {
    return State().wheel;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.wheel = std::exchange(state.pendingWheel, 0.0f);
    state.pointer.ClearEdges();
    for (Button& key : state.keys)
        key.ClearEdges();
    std::erase_if(state.touches, [](const Touch& t) { return Ended(t.phase); });
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Stationary;
    std::vector<Feed> pending;
    pending.swap(state.pending);
    for (const Feed& feed : pending)
        Apply(feed);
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
    return State().touches.at(static_cast<std::size_t>(index));
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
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
    State() = InputState{};
}

}  // namespace Engine
