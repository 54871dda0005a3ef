/*
 * Scrolls a tall list inside a shorter viewport by dragging, by setting its position and by the
 * wheel, and checks where the content ends up. The content hangs from the viewport's top edge, so
 * its anchored y is the distance scrolled: 0 at the start and 1200 - 400 = 800 at the end. Pointer
 * input is fed first and frames are run after it, since coasting, springing back and change
 * reports happen as frames pass.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// A 400 x 400 viewport at the screen centre over a 1200-high list, scrolled vertically.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        viewport = &MakeRect("Viewport", Root(), {540.0f, 960.0f}, {400.0f, 400.0f});
        viewport->GetGameObject().AddComponent<Image>();  // something to press on
        viewport->GetGameObject().AddComponent<RectMask2D>();
        content = &MakeRect("Content", *viewport, {0.0f, 0.0f}, {0.0f, 1200.0f});
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        // Reset after the anchors and pivot have changed, so that zero means the content's top
        // edge lies on the viewport's.
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll = &viewport->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Presses at y, moves `steps` times by `step` pixels, one frame each, and releases.
    void Fling(float y, float step, int steps) {
        Pointer({540.0f, y}, true);
        RunFrame();
        for (int i = 1; i <= steps; ++i) {
            Pointer({540.0f, y + step * static_cast<float>(i)}, true);
            RunFrame();
        }
        // The release comes where the last move ended and no frame follows it, so a test can read
        // the release velocity before any coasting has changed it.
        Pointer({540.0f, y + step * static_cast<float>(steps)}, false);
    }

    // Grows as the content moves up and later entries come into view.
    float Top() const { return content->AnchoredPosition().y; }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndTheReleaseCoastsWithDecayingVelocity) {
    // The finger travels 5 x 20 = 100 pixels, but the first move of 20 only starts the drag, so
    // the content follows for the remaining 80.
    Fling(900.0f, 20.0f, 5);
    EXPECT_NEAR(Top(), 80.0f, 1e-3f) << "the content follows the finger from where the drag began";
    EXPECT_GT(scroll->Velocity().y, 300.0f);
    EXPECT_FALSE(scroll->IsDragging());

    // The deceleration rate is the share of the velocity left after a whole second, so one frame
    // keeps its sixtieth root. The velocity is reduced first and the content then moves by the
    // reduced value, which is why the position check uses the velocity read after the frame.
    const float factor = std::pow(scroll->DecelerationRate(), 1.0f / 60.0f);
    float velocity = scroll->Velocity().y;
    float top = Top();
    for (int frame = 0; frame < 10; ++frame) {
        RunFrame();
        EXPECT_NEAR(scroll->Velocity().y, velocity * factor, 1e-2f);
        EXPECT_NEAR(Top(), top + scroll->Velocity().y / 60.0f, 1e-2f);
        velocity = scroll->Velocity().y;
        top = Top();
    }
    // Ten seconds are enough for the velocity to reach exactly zero. The bounds show that the list
    // coasted well beyond the 80 of the drag yet stopped before its end at 800.
    RunFrames(600);
    EXPECT_EQ(scroll->Velocity(), Vector2(0.0f)) << "slow enough to stop";
    EXPECT_GT(Top(), 150.0f);
    EXPECT_LT(Top(), 800.0f);
}

TEST_F(ScrollRectTest, ContentPulledPastTheEdgeComesBackOrNeverGoes) {
    struct Case {
        const char* label;
        ScrollRect::MovementType type;
    };
    for (const Case& c : {Case{"elastic", ScrollRect::MovementType::Elastic},
                          Case{"clamped", ScrollRect::MovementType::Clamped}}) {
        scroll->SetMovementType(c.type);
        // Both cases share one scroll rectangle, so the position and the velocity left by the
        // previous case are cleared first.
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll->StopMovement();
        Pointer({540.0f, 1000.0f}, true);
        RunFrame();
        float lowest = 0.0f;
        for (int i = 1; i <= 10; ++i) {
            Pointer({540.0f, 1000.0f - 30.0f * static_cast<float>(i)}, true);  // pulling the top down
            RunFrame();
            lowest = std::min(lowest, Top());
        }
        if (c.type == ScrollRect::MovementType::Clamped) {
            EXPECT_GE(lowest, -0.01f) << c.label;
        } else {
            EXPECT_LT(lowest, -50.0f) << c.label << ": follows, with resistance";
            EXPECT_GT(lowest, -300.0f) << c.label;
        }
        Pointer({540.0f, 700.0f}, false);
        // Two seconds for the elastic content to spring back; the clamped content should already
        // be there.
        RunFrames(120);
        EXPECT_NEAR(Top(), 0.0f, 0.5f) << c.label;
    }
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheEndsAndReportsChanges) {
    std::vector<Vector2> reported;
    scroll->OnValueChanged().AddListener([&](Vector2 position) { reported.push_back(position); });
    // The normalized position runs from 1 at the top to 0 at the bottom, so the content's y is (1
    // - value) x 800: 0.25 gives 600.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "the top is shown";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Top(), 800.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Top(), 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-5f);
    // Reports are made per frame, so the two changes above yield a single one, carrying the last
    // position.
    RunFrame();
    ASSERT_EQ(reported.size(), 1u) << "one report for the frame's moves";
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
    RunFrame();
    EXPECT_EQ(reported.size(), 1u) << "no move, no report";
}

}  // namespace

namespace {

// The wheel moves the list under the pointer by the sensitivity per notch, stops at its ends, and
// leaves a list the pointer is not over alone.
TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    struct Case {
        Vector2 at;
        float notches;
        float top;
    };
    const float step = scroll->ScrollSensitivity();
    // The cases run in order on the same list, each starting where the one before left it: two
    // steps down, one back, then no change. The two large turns must cover the whole travel of
    // 800, which holds for a sensitivity of 8 or more per notch.
    const Case cases[] = {
        {{540.0f, 960.0f}, -2.0f, 2.0f * step},  // towards the user: later content comes up
        {{540.0f, 960.0f}, 1.0f, step},          // away: back towards the start
        {{100.0f, 200.0f}, -1.0f, step},         // outside the viewport: nothing moves
        {{540.0f, 960.0f}, -100.0f, 800.0f},     // never past the end (1200 - 400)
        {{540.0f, 960.0f}, 100.0f, 0.0f},        // nor before the start
    };
    for (const Case& c : cases) {
        // The pointer only hovers here; the wheel needs no press.
        Input::FeedPointer(c.at, false);
        Input::FeedWheel(c.notches);
        RunFrame();
        EXPECT_NEAR(Top(), c.top, 1e-3f) << c.notches << " notches at " << c.at.x;
    }
    RunFrame();
    EXPECT_EQ(Input::WheelDelta(), 0.0f) << "a notch counts in one frame only";
}

}  // namespace
