/*
 * Checks that FastButton fires on the press and then ignores presses for half a second. The
 * fixture puts one button at Centre and counts its clicks, and the tests move time forward in
 * frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/FastButton.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::FastButton;
using UiTestSupport::UiFixture;

namespace {

const Vector2 Centre{540.0f, 960.0f};

class FastButtonTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the button is created under its Root.
        UiFixture::SetUp();
        button = &MakeWidget<Image>("Button", Root(), Centre, {200.0f, 100.0f})
                      .GetGameObject()
                      .AddComponent<FastButton>();
        button->OnClick().AddListener([this] { ++clicks; });
    }

    FastButton* button = nullptr;
    int clicks = 0;
};

TEST_F(FastButtonTest, FiresOnTouchDownOnlyAndNotInTheFirstHalfSecond) {
    RunFrames(20);
    Tap(Centre);
    EXPECT_EQ(clicks, 0) << "a third of a second into the run";

    // Brings the run to at least 60 frames, a full second, so the opening half second is over.
    RunFrames(40);
    Pointer(Centre, true);
    EXPECT_EQ(clicks, 1) << "fired by the press";
    RunFrame();
    Pointer(Centre, false);
    EXPECT_EQ(clicks, 1) << "the release fires nothing";
}

TEST_F(FastButtonTest, TouchesCloserThanHalfASecondFireOnce) {
    struct Case {
        int framesApart;
        int clicks;
    };
    for (const Case& c : {Case{24, 1}, Case{36, 2}}) {  // 0.4 s and 0.6 s
        // A full second passes first, so the last firing of the previous case cannot block this
        // one's first tap.
        RunFrames(60);
        const int before = clicks;
        Tap(Centre);
        RunFrames(c.framesApart);
        Tap(Centre);
        EXPECT_EQ(clicks - before, c.clicks) << c.framesApart << " frames apart";
    }
}

TEST_F(FastButtonTest, ADisabledButtonDoesNotFire) {
    RunFrames(60);
    button->SetInteractable(false);
    Tap(Centre);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // Follows the ignored tap with no wait between, so it fires only if that tap did not start the
    // half second.
    Tap(Centre);
    EXPECT_EQ(clicks, 1) << "the ignored press did not count as a firing";
}

}  // namespace
