/*
 * Raycasts pointer reports against the canvases and turns them into down, up, click, drag and
 * scroll calls on handler components. ProcessInput feeds the frame's input events to
 * ProcessPointer, which refreshes the pointer's stored entry and then picks Press, Move or Release
 * by comparing the new pressed flag with the stored one. The entry carries the press target, drag
 * target and click eligibility from one report to the next, so reports for a pointer must arrive
 * in order. Scrolling works on a temporary entry and leaves a press in progress untouched.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/FacadeReset.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {
constexpr int DefaultDragThreshold = 10;

struct EventState {
    // References to map elements survive insertions, so a handler that reports another pointer id
    // does not invalidate the entry being processed.
    std::map<int, PointerEventData> pointers;
    int dragThreshold = DefaultDragThreshold;
    Vector2 mousePosition{0.0f};  // where the last pointer feed left the mouse
};

// Built on first use, so a call during another file's static initialisation still finds
// constructed state.
EventState& State() {
    static EventState state;
    return state;
}

// The clip rectangle is compared with the point directly, while the item's own rectangle is tested
// through its localToWorld matrix.
bool Hits(const CanvasDrawItem& item, const Vector2& point) {
    if (!item.graphic->RaycastTarget() || !item.blocksRaycasts || item.rect == nullptr) return false;
    if (item.clipped && !item.clipRect.Contains(point)) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(item.rect->GetRect(), item.localToWorld, point);
}

// Compares squared lengths, which avoids a square root, and the limit itself counts. With
// threshold 10, a move of (6, 8) gives 100 and starts the drag; (7, 7) gives 98 and does not.
bool ShouldStartDrag(const PointerEventData& data, int threshold) {
    if (!data.useDragThreshold) return true;
    const Vector2 moved = data.position - data.pressPosition;
    return glm::dot(moved, moved) >= static_cast<float>(threshold * threshold);
}

const FacadeReset::Registrar eventSystemReset{"EventSystem", FacadeReset::ServiceOrder,
                                              [] { EventSystem::Reset(); }};
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) {
    std::vector<RaycastResult> results;
    std::vector<Canvas*> canvases = CanvasUpdate::CanvasesInDrawOrder();
    std::vector<CanvasDrawItem> items;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        items.clear();
        (*canvas)->CollectDrawList(items);
        // Draw order puts later items on top, so walking backwards yields the topmost first. The
        // test runs before the decrement, which keeps the unsigned index from wrapping: three
        // items visit 2, 1, 0.
        for (std::size_t i = items.size(); i-- > 0;) {
            if (!Hits(items[i], screenPosition)) continue;
            Graphic* graphic = items[i].graphic;
            results.push_back(RaycastResult{Ref<GameObject>(graphic->GetGameObject()), Ref<Graphic>(graphic),
                                            (*canvas)->SortingOrder(), static_cast<int>(i), screenPosition});
        }
    }
    return results;
}

RaycastResult EventSystem::Raycast(const Vector2& screenPosition) {
    std::vector<RaycastResult> results = RaycastAll(screenPosition);
    return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::ProcessInput() {
    using Kind = InputFeedEvent::Kind;
    EventState& state = State();
    for (const InputFeedEvent& event : Input::FrameEvents()) {
        switch (event.kind) {
            case Kind::Touch:
                ProcessPointer(event.fingerId, event.position,
                               event.phase != TouchPhase::Ended && event.phase != TouchPhase::Canceled);
                break;
            case Kind::Pointer:
                // Stored even for an idle mouse, since a later wheel event in the same frame
                // scrolls at this position.
                state.mousePosition = event.position;
                // An idle mouse is not reported, so no raycast runs without a press.
                if (event.held || Pointer(MousePointerId) != nullptr)
                    ProcessPointer(MousePointerId, event.position, event.held);
                break;
            case Kind::Wheel:
                if (event.wheel != 0.0f) ProcessScroll(state.mousePosition, event.wheel);
                break;
            case Kind::Key:
                break;
        }
    }
}

void EventSystem::ProcessScroll(const Vector2& screenPosition, float notches) {
    PointerEventData data;
    data.pointerId = MousePointerId;
    data.position = screenPosition;
    data.scrollDelta = Vector2(0.0f, notches);
    data.pointerCurrentRaycast = Raycast(screenPosition);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(), data,
                                                    &IScrollHandler::OnScroll);
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& screenPosition, bool pressed) {
    auto [entry, isNew] = State().pointers.try_emplace(pointerId);
    PointerEventData& data = entry->second;
    data.pointerId = pointerId;
    // Must run before the position is overwritten. Going from (100, 50) to (104, 47) gives (4,
    // -3); a first report has no earlier position and gives zero.
    data.delta = isNew ? Vector2(0.0f) : screenPosition - data.position;
    data.position = screenPosition;
    data.used = false;
    data.pointerCurrentRaycast = Raycast(screenPosition);
    if (pressed && !data.pressed) {
        Press(data);
    } else if (pressed) {
        Move(data);
    } else if (data.pressed) {
        Release(data);
        // Forgetting the pointer makes the next report with this id start afresh, and stops an
        // idle mouse from being reported again.
        State().pointers.erase(pointerId);
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    // Set before the potential-drag event below, so its handler can clear the flag and let the
    // drag begin without the threshold.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.clickTime = Time::RealtimeSinceStartup();
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // A click handler without a down handler still owns the press.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (data.pointerDrag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Move(PointerEventData& data) {
    // Without a drag handler found at press time, movement changes neither the press nor its
    // click.
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging && ShouldStartDrag(data, State().dragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag takes the pointer away from whatever it pressed: that gets its up, and no click.
    if (data.pointerPress != data.pointerDrag) {
        // Runs once per drag in effect: pointerPress is null afterwards, and Execute ignores a
        // null target. When one object holds both press and drag, this block is skipped and the
        // click stays possible.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Checked again because the handlers above get the data by mutable reference and may have
    // cleared the target.
    if (data.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& data) {
    data.pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    // The click handler is looked up again from the object now under the pointer. Pressing a
    // button's label and releasing on its background still clicks, as both lead up to the same
    // button; releasing elsewhere does not.
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                                     &IPointerClickHandler::OnPointerClick);
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

int EventSystem::PixelDragThreshold() {
    return State().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    // The threshold is squared when compared, so an unclamped -5 would act like 5; here it becomes
    // 0.
    State().dragThreshold = std::max(0, pixels);
}

// False for a pointer with no entry, which includes one just released and a mouse that
// ProcessInput has seen only idle.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const PointerEventData* data = Pointer(pointerId);
    return data != nullptr && data->pointerCurrentRaycast.IsValid();
}

// The result points into the stored map and is valid only until that pointer is released or the
// state is reset.
const PointerEventData* EventSystem::Pointer(int pointerId) {
    const auto found = State().pointers.find(pointerId);
    return found == State().pointers.end() ? nullptr : &found->second;
}

void EventSystem::ReleaseAllPointers() {
    std::map<int, PointerEventData> pointers;
    // Emptying the shared map first means handlers called below find no stored pointers, and
    // changes they make to it cannot disturb this loop.
    pointers.swap(State().pointers);
    for (auto& [id, data] : pointers) {
        if (data.pressed) Release(data);
    }
}

// Unlike ReleaseAllPointers, sends no up or end-drag events; it also restores the default
// threshold and the mouse position.
void EventSystem::Reset() {
    State() = EventState{};
}

}  // namespace Engine::UI
