/*
 * Puts pointers into the UI and checks which widget answers. The first group of tests hands
 * positions straight to the event system through the fixture's Pointer and Tap, so no frame has to
 * run; the later groups queue mouse, touch and wheel input with Engine::Input and let RunFrame
 * deliver it. Results come back through click counters captured by reference or through a shared
 * list of strings whose order matters. Positions are screen pixels because the fixture's canvas
 * has scale 1, while children are placed from their parent's lower-left corner.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// Writes "<tag>.<event>" for every pointer event it receives.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // The log is borrowed, not copied, so it must outlive any event this component can still
    // receive. Several recorders could share one log and keep their relative order.
    PointerRecorder(std::string tag, std::vector<std::string>& log) : _tag(std::move(tag)), _log(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }

private:
    void Note(const char* what) { _log.push_back(_tag + "." + what); }
    std::string _tag;
    std::vector<std::string>& _log;
};

class EventSystemTest : public UiFixture {
protected:
    // A button with its image; `clicks` counts its OnClick.
    Button& MakeButton(std::string name, Transform& parent, Vector2 center, int& clicks) {
        // Image and button sit on the same object: the image is the surface a pointer hits and the
        // button handles the press. The 100 x 100 size fixes the hit area at 50 pixels to each
        // side of the centre, which the tap positions below count on.
        auto& image = MakeWidget<Image>(name, parent, center, {100.0f, 100.0f});
        auto& button = image.GetGameObject().AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so that variable must live as
        // long as the button can be clicked.
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    std::vector<std::string> log;
};

TEST_F(EventSystemTest, APressReachesTheTopmostButtonOnly) {
    int lowerClicks = 0;
    int upperClicks = 0;
    // Lower covers x 450 to 550 and Upper x 490 to 590. A tap at 530 is therefore inside both, one
    // at 460 inside Lower alone, and one at 800 inside neither.
    MakeButton("Lower", Root(), {500.0f, 500.0f}, lowerClicks);
    MakeButton("Upper", Root(), {540.0f, 500.0f}, upperClicks);  // a later sibling draws on top
    Tap({530.0f, 500.0f});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    Tap({460.0f, 500.0f});  // only the lower one is there
    EXPECT_EQ(lowerClicks, 1);
    Tap({800.0f, 800.0f});
    EXPECT_EQ(lowerClicks + upperClicks, 2) << "nothing under the pointer, nothing clicked";
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverHierarchy) {
    // The popup's order 10 beats the fixture canvas, which has order 0. Both buttons share one
    // centre, so the sorting order alone decides between them.
    Canvas& popup = MakeCanvas("Popup", 10);
    int hudClicks = 0;
    int popupClicks = 0;
    MakeButton("PopupButton", popup.GetTransform(), {500.0f, 500.0f}, popupClicks);
    MakeButton("HudButton", Root(), {500.0f, 500.0f}, hudClicks);
    Tap({500.0f, 500.0f});
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(hudClicks, 0);
    // Dropping to -1 puts the popup below the HUD's 0, and the same tap now has to reach the other
    // button. The order is thus read again for a later press rather than fixed at creation.
    popup.SetSortingOrder(-1);
    Tap({500.0f, 500.0f});
    EXPECT_EQ(hudClicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsLetPointersThroughOrSwallowThem) {
    int lowerClicks = 0;
    int upperClicks = 0;
    MakeButton("Lower", Root(), {500.0f, 500.0f}, lowerClicks);
    // The panel is 300 wide around 500, so its lower-left corner is at 350. A child centred at 150
    // inside it lands on 350 + 150 = 500, exactly over the Lower button.
    RectTransform& panel = MakeRect("Panel", Root(), {500.0f, 500.0f}, {300.0f, 300.0f});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    Button& upper = MakeButton("Upper", panel, {150.0f, 150.0f}, upperClicks);

    group.SetBlocksRaycasts(false);
    Tap({500.0f, 500.0f});
    EXPECT_EQ(lowerClicks, 1) << "a non-blocking group is transparent to pointers";
    EXPECT_EQ(upperClicks, 0);

    // Blocking and interactable are separate switches. With blocking on and interaction off, Upper
    // still takes the hit, so neither counter moves: Upper ignores the press and Lower never sees
    // it.
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    Tap({500.0f, 500.0f});
    EXPECT_EQ(upperClicks, 0) << "a non-interactable group disables its buttons";
    EXPECT_EQ(lowerClicks, 1) << "but still hides what is under them";
    EXPECT_EQ(upper.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(upper.TargetGraphic()->RendererColor(), upper.Colors().disabledColor);

    // The outer group is still non-interactable here. The new group sits on the button itself and
    // cuts off that inherited state, so its own default settings decide and the click comes
    // through.
    auto& inner = upper.GetGameObject().AddComponent<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    Tap({500.0f, 500.0f});
    EXPECT_EQ(upperClicks, 1) << "a group that ignores its parents starts afresh";
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndClicksNeedTheSameTarget) {
    // The card has a recorder but no graphic, so it can be reached only through a child that is
    // hit. Its corner is at 400, which puts the icon's centre at (500, 500) and the label's at
    // (500, 430).
    RectTransform& card = MakeRect("Card", Root(), {500.0f, 500.0f}, {200.0f, 200.0f});
    card.GetGameObject().AddComponent<PointerRecorder>("card", log);
    auto& icon = MakeWidget<Image>("Icon", card, {100.0f, 100.0f}, {50.0f, 50.0f});
    auto& label = MakeWidget<Image>("Label", card, {100.0f, 30.0f}, {50.0f, 20.0f});
    // Without this the label would be hit and its press would bubble to the card, just as the
    // icon's does.
    label.SetRaycastTarget(false);

    Tap({500.0f, 500.0f});  // on the icon, handled by the card above it
    EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up", "card.click"}));
    log.clear();

    Tap({500.0f, 430.0f});  // on the label, which is no raycast target, and nothing else there
    EXPECT_TRUE(log.empty());

    // The icon is switched off between press and release. The up event still goes to the card,
    // which was remembered at the press, but there is no click because the release happens over a
    // different target.
    Pointer({500.0f, 500.0f}, true);
    icon.GetGameObject().SetActive(false);
    Pointer({800.0f, 800.0f}, false);  // released elsewhere
    EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up"}))
        << "the press target hears the release";
}

TEST_F(EventSystemTest, MovingPastTheThresholdStartsADragAndCancelsTheClick) {
    RectTransform& list = MakeRect("List", Root(), {500.0f, 500.0f}, {400.0f, 400.0f});
    // The recorder also handles presses and clicks, yet the button below it is the nearer handler
    // and takes those. Drags find no handler on the button and bubble up to the list.
    list.GetGameObject().AddComponent<PointerRecorder>("list", log);  // drag handler above
    int clicks = 0;
    MakeButton("Item", list, {200.0f, 200.0f}, clicks);

    // Distance counts from the press at x = 500: 505 is 5 pixels away and stays a press, 515 is 15
    // away and starts the drag. That one move yields both beginDrag and the first drag, and the
    // move to 530 yields the second.
    Pointer({500.0f, 500.0f}, true);
    Pointer({505.0f, 500.0f}, true);  // within 10 pixels: not yet a drag
    Pointer({505.0f, 500.0f}, true);  // not moving: no drag event either
    EXPECT_EQ(log, (std::vector<std::string>{}));
    Pointer({515.0f, 500.0f}, true);
    Pointer({530.0f, 500.0f}, true);
    // The item covers x 450 to 550, so the release at 530 is still over it. The missing click is
    // due to the drag, not to leaving the button.
    Pointer({530.0f, 500.0f}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"list.beginDrag", "list.drag", "list.drag", "list.endDrag"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::Pointer(0)) << "a released pointer is forgotten";

    log.clear();
    Tap({500.0f, 500.0f});
    EXPECT_EQ(clicks, 1) << "without moving, the button gets its click";
    EXPECT_TRUE(log.empty()) << "the button took the press; the list only hears drags";
}

TEST_F(EventSystemTest, MasksClipHitsToTheViewport) {
    RectTransform& viewport = MakeRect("Viewport", Root(), {500.0f, 500.0f}, {200.0f, 200.0f});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    int clicks = 0;
    // The viewport covers y 400 to 600 and the row y 550 to 650. A tap at 620 is inside the row
    // but clipped away, while one at 580 is inside both.
    MakeButton("Row", viewport, {100.0f, 200.0f}, clicks);  // straddles the top edge at y = 600
    Tap({500.0f, 620.0f});
    EXPECT_EQ(clicks, 0) << "the part outside the viewport is not there";
    Tap({500.0f, 580.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0)) << "released pointers are gone";
    // With no press before it, an unpressed position registers a hovering pointer, whereas the
    // release that ends a tap removes its pointer.
    Pointer({500.0f, 580.0f}, false);  // hovering
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
}

}  // namespace

namespace {

class InputRoutingTest : public UiTestSupport::UiFixture {};

TEST_F(InputRoutingTest, FedPointerAndTouchesReachButtonsThroughTheFrameLoop) {
    // These buttons carry no image of their own. The 80 x 80 child centred at (40, 40) covers its
    // parent exactly, takes the hit and lets the press bubble up to the button.
    auto& mouseButton = MakeWidget<Engine::UI::Button>("mouse", Root(), {100, 100}, {80, 80});
    auto& touchButton = MakeWidget<Engine::UI::Button>("touch", Root(), {500, 500}, {80, 80});
    MakeWidget<Engine::UI::Image>("mouseFace", mouseButton.GetTransform(), {40, 40}, {80, 80});
    MakeWidget<Engine::UI::Image>("touchFace", touchButton.GetTransform(), {40, 40}, {80, 80});
    int mouseClicks = 0;
    int touchClicks = 0;
    mouseButton.OnClick().AddListener([&] { ++mouseClicks; });
    touchButton.OnClick().AddListener([&] { ++touchClicks; });
    RunFrame();
    Engine::Input::FeedPointer({100, 100}, true);
    RunFrame();
    // The mouse release and the touch start share one frame, so two pointers are handled side by
    // side. Mixing up their press targets would lose a click.
    Engine::Input::FeedPointer({100, 100}, false);
    Engine::Input::FeedTouch(0, {500, 500}, Engine::TouchPhase::Began);
    RunFrame();
    Engine::Input::FeedTouch(0, {500, 500}, Engine::TouchPhase::Ended);
    RunFrame();
    EXPECT_EQ(mouseClicks, 1);
    EXPECT_EQ(touchClicks, 1);
}

}  // namespace

namespace {

class FrameEventsTest : public UiTestSupport::UiFixture {};

// Both feeds are queued with no frame between them, so the next RunFrame has to handle press and
// release as separate steps.
void PressAndRelease(Engine::Vector2 pressAt, Engine::Vector2 releaseAt) {
    Engine::Input::FeedPointer(pressAt, true);
    Engine::Input::FeedPointer(releaseAt, false);
}

// Every feed of one frame reaches the widgets in order: quick taps on a slow frame are not lost.
TEST_F(FrameEventsTest, FeedsInsideOneFrameArriveOneByOne) {
    using Engine::Input;
    using Engine::TouchPhase;
    auto& button = MakeWidget<Engine::UI::Button>("button", Root(), {100, 100}, {80, 80});
    MakeWidget<Engine::UI::Image>("face", button.GetTransform(), {40, 40}, {80, 80});
    struct Case {
        const char* label;
        // A plain function pointer, so the lambdas in the table cannot capture anything and must
        // go through static functions.
        void (*feed)();
        int clicks;
    };
    const Case cases[] = {
        {"mouse press and release",
         [] {
             PressAndRelease({100, 100}, {100, 100});
         },
         1},
        {"two mouse taps",
         [] {
             for (int i = 0; i < 2; ++i)
                 PressAndRelease({100, 100}, {100, 100});
         },
         2},
        {"finger down and up",
         [] {
             Input::FeedTouch(0, {100, 100}, TouchPhase::Began);
             Input::FeedTouch(0, {100, 100}, TouchPhase::Ended);
         },
         1},
        {"two fingers tapping together",
         [] {
             // Finger 1 goes down and up while finger 0 is still held. Both points are inside the
             // button, which covers 60 to 140, and each finger keeps its own press, which makes
             // two clicks.
             Input::FeedTouch(0, {90, 90}, TouchPhase::Began);
             Input::FeedTouch(1, {110, 110}, TouchPhase::Began);
             Input::FeedTouch(1, {110, 110}, TouchPhase::Ended);
             Input::FeedTouch(0, {90, 90}, TouchPhase::Ended);
         },
         2},
        {"pressed on the button, released off it",
         [] {
             PressAndRelease({100, 100}, {400, 400});
         },
         0},
        {"pressed off it, released on it",
         [] {
             PressAndRelease({400, 400}, {100, 100});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int clicks = 0;
        // The listener refers to a counter local to this pass of the loop, so it is removed at the
        // end of the pass. Left in place, it would write to a dead variable during the next case.
        const Engine::ListenerId id = button.OnClick().AddListener([&] { ++clicks; });
        RunFrame();
        c.feed();
        RunFrame();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(Engine::UI::EventSystem::Pointer(Engine::UI::EventSystem::MousePointerId), nullptr)
            << "a released pointer is forgotten";
        button.OnClick().RemoveListener(id);
    }
}

TEST_F(FrameEventsTest, AWheelStepScrollsWhereTheMouseWasAtThatMoment) {
    struct Scrolled : Engine::Behaviour, Engine::UI::IScrollHandler {
        float notches = 0.0f;
        // Adds the steps up instead of storing the last one, so a step delivered twice would show
        // in the total.
        void OnScroll(Engine::UI::PointerEventData& data) override { notches += data.scrollDelta.y; }
    };
    auto& left = MakeWidget<Engine::UI::Image>("left", Root(), {100, 100}, {80, 80})
                     .GetGameObject()
                     .AddComponent<Scrolled>();
    auto& right = MakeWidget<Engine::UI::Image>("right", Root(), {400, 100}, {80, 80})
                      .GetGameObject()
                      .AddComponent<Scrolled>();
    RunFrame();
    // A wheel step carries no position and belongs to the pointer position fed before it. If the
    // frame's last position counted for both steps, left would end at 0 and right at 1 - 2 = -1.
    Engine::Input::FeedPointer({100, 100}, false);
    Engine::Input::FeedWheel(1.0f);
    Engine::Input::FeedPointer({400, 100}, false);
    Engine::Input::FeedWheel(-2.0f);
    RunFrame();
    EXPECT_EQ(left.notches, 1.0f);
    EXPECT_EQ(right.notches, -2.0f);
}

}  // namespace
