/*
 * Checks that sliders and toggles keep their values, visuals and change reports in step, whether a
 * value is set by code or by the pointer. Slider tests record each reported value in a list that
 * the fixture's listener fills. The toggle test counts changes per toggle, first with each toggle
 * alone and then with all three in a group. Pointer input takes effect at once, so results are
 * read without running a frame.
 */
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// A 200-wide slider track at the screen centre with a stretched fill area and a fill rect.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& track = MakeRect("Slider", Root(), {540.0f, 960.0f}, {200.0f, 20.0f});
        // Gives the pointer something to hit on the track.
        track.GetGameObject().AddComponent<Image>();
        slider = &track.GetGameObject().AddComponent<Slider>();
        fillArea = &MakeRect("Fill Area", track, {0.0f, 0.0f}, {0.0f, 0.0f});
        // Stretched with no size of its own, the fill area always matches the track, so the fill's
        // anchors are fractions of the track's 200 pixels.
        fillArea->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        fillArea->SetAnchoredPosition({0.0f, 0.0f});
        fill = &MakeRect("Fill", *fillArea, {0.0f, 0.0f}, {0.0f, 0.0f});
        fill->SetAnchoredPosition({0.0f, 0.0f});
        slider->SetFillRect(fill);
        slider->OnValueChanged().AddListener([this](float value) { reported.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fillArea = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndReportedOnlyWhenItMoves) {
    struct Step {
        const char* label;
        float min, max;
        bool whole;
        float set;
        float expected;
    };
    // The range and the rounding mode are set before the value, since they decide what becomes of
    // it. In the last row 3 is below the minimum of 5 and becomes 5; the maximum of 1 is not
    // applied after that.
    const Step steps[] = {
        {"inside", 0.0f, 1.0f, false, 0.4f, 0.4f},
        {"above the maximum", 0.0f, 1.0f, false, 1.7f, 1.0f},
        {"below the minimum", 0.0f, 1.0f, false, -3.0f, 0.0f},
        {"whole numbers round", 0.0f, 10.0f, true, 3.6f, 4.0f},
        {"ties go to even", 0.0f, 10.0f, true, 2.5f, 2.0f},
        {"a range set backwards clamps to the minimum first", 5.0f, 1.0f, false, 3.0f, 5.0f},
    };
    for (const Step& s : steps) {
        slider->SetMinValue(s.min);
        slider->SetMaxValue(s.max);
        slider->SetWholeNumbers(s.whole);
        slider->SetValue(s.set);
        EXPECT_FLOAT_EQ(slider->Value(), s.expected) << s.label;
    }

    slider->SetMinValue(0.0f);
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(false);
    slider->SetValue(8.0f);
    // Drops the reports from the steps above, so that the counts below start from zero.
    reported.clear();
    slider->SetValue(8.0f);
    EXPECT_TRUE(reported.empty()) << "no change, no report";
    slider->SetMaxValue(5.0f);
    EXPECT_EQ(reported, (std::vector<float>{5.0f})) << "a smaller range pulls the value in and says so";
    // The value changes but the list keeps its single entry; 1 in a range of 0 to 5 is 0.2.
    slider->SetValueWithoutNotify(1.0f);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
}

TEST_F(SliderTest, FillShowsTheValueAndAPressSetsIt) {
    slider->SetValue(0.25f);
    // The slider shows its value by moving the fill's upper anchor: a quarter of the 200 wide
    // track is 50 pixels.
    EXPECT_EQ(fill->AnchorMax(), Vector2(0.25f, 1.0f));
    EXPECT_FLOAT_EQ(fill->RectOnScreen().width, 50.0f);

    // The track spans x from 440 to 640, so 590 is 150 / 200 = 0.75. The next position, 740, lies
    // outside the track, but the press began on it, so the drag goes on and the value is held at
    // the maximum.
    Pointer({440.0f + 150.0f, 960.0f}, true);  // three quarters along the track
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Pointer({440.0f + 300.0f, 960.0f}, true);  // dragged past the end
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    Pointer({440.0f + 300.0f, 960.0f}, false);

    auto& filled = fill->GetGameObject().AddComponent<Image>();
    filled.SetType(Image::Type::Filled);
    // The fill is handed over again now that it carries a filled image. From then on the value
    // goes into the fill amount, and the anchors open to the full area so that the two do not
    // shorten the fill twice.
    slider->SetFillRect(fill);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(filled.FillAmount(), 0.5f) << "a filled image shows the value by its fill";
    EXPECT_EQ(fill->AnchorMax(), Vector2(1.0f, 1.0f));
}

using ToggleTest = UiFixture;

TEST_F(ToggleTest, ClicksFlipAndAGroupKeepsOneOn) {
    auto& group = MakeRect("Group", Root(), {540.0f, 960.0f}, {300.0f, 100.0f})
                      .GetGameObject()
                      .AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    // The toggles are 100 wide with centres at x = 100, 300 and 500, so each tap below hits
    // exactly one.
    for (int i = 0; i < 3; ++i) {
        auto& image = MakeWidget<Image>("Toggle" + std::to_string(i), Root(),
                                        {100.0f + 200.0f * static_cast<float>(i), 100.0f}, {100.0f, 100.0f});
        auto& toggle = image.GetGameObject().AddComponent<Toggle>();
        // The index is captured by value because the listener runs long after the loop has moved
        // on; the counts are captured by reference so that the test sees them.
        toggle.OnValueChanged().AddListener([&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
        toggles.push_back(&toggle);
    }
    auto& mark = MakeWidget<Image>("Checkmark", toggles[0]->GetTransform(), {50.0f, 50.0f}, {20.0f, 20.0f});
    toggles[0]->SetGraphic(&mark);
    // The toggle starts off, so handing it the mark must hide the mark at once, without waiting
    // for a change.
    EXPECT_FLOAT_EQ(mark.RendererColor().a, 0.0f);

    Tap({100.0f, 100.0f});
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FLOAT_EQ(mark.RendererColor().a, 1.0f) << "the mark shows while on";
    Tap({100.0f, 100.0f});
    EXPECT_FALSE(toggles[0]->IsOn()) << "alone, a toggle switches off";

    for (Toggle* toggle : toggles)
        toggle->SetGroup(&group);
    // Switching the second toggle on makes the group switch the first one off.
    Tap({100.0f, 100.0f});
    Tap({300.0f, 100.0f});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    Tap({300.0f, 100.0f});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the group keeps its only checked toggle";
    // The first toggle changed twice alone, once when switched on in the group and once when the
    // second replaced it. The second changed once, as the refused tap is not reported.
    EXPECT_EQ(changes, (std::vector<int>{4, 1, 0}));

    group.SetAllowSwitchOff(true);
    Tap({300.0f, 100.0f});
    EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
