/*
 * Drives the input feed with hand-written mouse, finger, wheel and key events and checks what the
 * Input queries and the UI buttons make of them. A test hands one frame's events to the fixture,
 * which queues them and runs the frame; the listener on the input hook then passes the queue to
 * the feed. Checks come after the frame has run, so they see the state the whole batch left
 * behind. Pointer and wheel events carry the id -1, fingers count from 0.
 */
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "backend/sdl_gl/InputFeed.h"
#include "backend/sdl_gl/UiOffscreenFixture.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/FrameFixture.h"

using namespace Engine;
using SdlGlBackend::InputEvent;
using SdlGlBackend::InputEventType;

namespace {

// The window run's input phase without the window: each frame hands over the events queued for
// it, as SdlWindow::PumpEvents would.
class InputFeedTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameLoop::OnInput().AddListener([this] {
            _feed.Feed(_pending);
            // Each event is delivered once; a frame run without new events feeds an empty list.
            _pending.clear();
        });
    }
    void Frame(std::vector<InputEvent> events) {
        _pending = std::move(events);
        RunFrame();
    }
    // A button with its face image (the raycast target), clicks counted.
    int& MakeButton(Transform& canvas, Vector2 center) {
        auto& button = TestSupport::MakeWidget<UI::Button>("BTN", canvas, center, {80, 80});
        TestSupport::MakeWidget<UI::Image>("face", button.GetTransform(), {40, 40}, {80, 80});
        int& clicks = _clicks.emplace_back(0);
        // The capture refers to the deque's element, not to the local name, so counting goes on
        // after this method returns.
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return clicks;
    }

    SdlGlBackend::InputFeed _feed;
    std::vector<InputEvent> _pending;
    std::deque<int> _clicks;  // keeps its elements in place as buttons are added
};

TEST_F(InputFeedTest, MouseAndFingersReachTheButtonsUnderThem) {
    Transform& canvas = TestSupport::MakeCanvas();
    int& mouseClicks = MakeButton(canvas, {100, 100});
    int& touchClicks = MakeButton(canvas, {500, 500});
    Frame({});
    Frame({{InputEventType::PointerDown, -1, {100, 100}}});
    Frame({{InputEventType::PointerMove, -1, {104, 100}}});
    EXPECT_TRUE(Input::PointerHeld()) << "a move while pressed keeps the press";
    // The mouse release and the finger's press share a frame but belong to different buttons, and
    // each must still get its own click.
    Frame({{InputEventType::PointerUp, -1, {104, 100}}, {InputEventType::TouchDown, 0, {500, 500}}});
    Frame({{InputEventType::TouchUp, 0, {500, 500}}});
    EXPECT_EQ(mouseClicks, 1);
    EXPECT_EQ(touchClicks, 1);
}

TEST_F(InputFeedTest, FingersKeepTheirIdsAndAMoveWithoutAPressIsNotAClick) {
    Transform& canvas = TestSupport::MakeCanvas();
    int& clicks = MakeButton(canvas, {100, 100});
    // Finger 0 lands away from the button and finger 1 on it, so only the second can click.
    Frame({{InputEventType::TouchDown, 0, {900, 900}}, {InputEventType::TouchDown, 1, {100, 100}}});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Frame({{InputEventType::TouchMove, 0, {880, 900}}, {InputEventType::PointerMove, -1, {100, 100}}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FALSE(Input::PointerHeld());
    // The fingers lift in the opposite order to their landing, so an id must not depend on which
    // touches remain.
    Frame({{InputEventType::TouchUp, 1, {100, 100}}, {InputEventType::TouchUp, 0, {880, 900}}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputFeedTest, WheelNotchesOfAFrameAddUpAndLastThatFrameOnly) {
    // 2.0 - 0.5 = 1.5, which a float holds exactly, so the plain equality check is sound.
    Frame({{InputEventType::Wheel, -1, {}, 2.0f}, {InputEventType::Wheel, -1, {}, -0.5f}});
    EXPECT_EQ(Input::WheelDelta(), 1.5f);
    // Even a frame without events has to go through the feed, as this is where the last wheel sum
    // drops to zero.
    Frame({});
    EXPECT_EQ(Input::WheelDelta(), 0.0f);
}

}  // namespace

namespace {

// One pump of a slow frame: a tap, a second tap and the back key, all before the frame runs.
TEST_F(InputFeedTest, EverythingOfOneFrameArrivesInOrder) {
    Transform& canvas = TestSupport::MakeCanvas();
    int& clicks = MakeButton(canvas, {100, 100});
    Frame({});
    InputEvent back;
    back.type = InputEventType::KeyDown;
    back.key = KeyCode::Back;
    InputEvent backUp = back;
    backUp.type = InputEventType::KeyUp;
    Frame({{InputEventType::PointerDown, -1, {100, 100}},
           {InputEventType::PointerUp, -1, {100, 100}},
           {InputEventType::TouchDown, 0, {100, 100}},
           {InputEventType::TouchUp, 0, {100, 100}},
           back,
           backUp});
    // One click comes from the mouse and one from the finger, though neither press lasts beyond
    // the frame.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Input::KeyPresses(KeyCode::Back), 1);
    // The release came in the same batch, so the key is no longer down while its press still
    // counts.
    EXPECT_FALSE(Input::GetKey(KeyCode::Back));
}

}  // namespace
