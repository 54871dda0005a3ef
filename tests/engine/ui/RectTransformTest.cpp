/*
 * Checks how a rectangle is derived from its anchors, pivot, size delta and anchored position,
 * mostly against a 200 x 100 parent. The fixture builds the parent, Child adds a configured
 * rectangle below it, and InParent turns the result into the parent's space, where the expected
 * numbers can be worked out by hand. Later tests change one input at a time, such as the parent's
 * size or pivot, the offsets, the canvas scale or the parent itself, and read the rectangle again.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// The rectangle in its parent's space: where a layout or a renderer would find it.
Rect InParent(const RectTransform& rect) {
    // GetRect is measured from the rectangle's own pivot, so the pivot's place in the parent has
    // to be added. For the centred case the local rectangle starts at (-20, -10) and the pivot
    // lies at (10, 5), which gives (-10, -5).
    const Rect& local = rect.GetRect();
    const Vector2 origin(rect.LocalPosition());
    return Rect{origin.x + local.x, origin.y + local.y, local.width, local.height};
}

// The label is printed with each failed edge, since the tables call this helper many times from
// the same line.
void ExpectRect(const Rect& actual, const Rect& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

class RectTransformTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A 200 x 100 parent centred on its pivot: its rectangle spans (-100, -50) to (100, 50).
        parent = &MakeRect("Parent", Root(), Vector2(540.0f, 960.0f), Vector2(200.0f, 100.0f));
    }

    // The anchored position is set last, so the child ends at the requested offset whatever the
    // anchor, pivot and size setters do to the position on their way.
    RectTransform& Child(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchored,
                         Vector2 size) {
        auto& child = *RectTransform::CreateObject("Child", parent).GetComponent<RectTransform>();
        child.SetAnchors(anchorMin, anchorMax);
        child.SetPivot(pivot);
        child.SetSizeDelta(size);
        child.SetAnchoredPosition(anchored);
        return child;
    }

    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, anchored, size;
        Rect expected;  // in the parent's space
    };
    // The size delta is added to the span between the anchors, and the anchored position moves the
    // pivot from its reference point in that span. For the left half, the anchors span x from -100
    // to 0, so the width is 100 - 20 = 80; the pivot is on the left edge, at -100 + 20 = -80. For
    // the top strip, the pivot sits at 50 - 5 = 45 and the 30 high rectangle hangs down from it to
    // 15.
    const Case cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10.0f, 5.0f},
         {40.0f, 20.0f},
         {-10.0f, -5.0f, 40.0f, 20.0f}},
        {"bottom-left corner, pivot at its own corner",
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {5.0f, 5.0f},
         {30.0f, 10.0f},
         {-95.0f, -45.0f, 30.0f, 10.0f}},
        {"top-right corner, pivot top-right",
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {-10.0f, -10.0f},
         {50.0f, 20.0f},
         {40.0f, 20.0f, 50.0f, 20.0f}},
        {"full stretch with 10 inset",
         {0.0f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {-20.0f, -20.0f},
         {-90.0f, -40.0f, 180.0f, 80.0f}},
        {"top strip, pivot top",
         {0.0f, 1.0f},
         {1.0f, 1.0f},
         {0.5f, 1.0f},
         {0.0f, -5.0f},
         {0.0f, 30.0f},
         {-100.0f, 15.0f, 200.0f, 30.0f}},
        {"left half, shifted",
         {0.0f, 0.0f},
         {0.5f, 1.0f},
         {0.0f, 0.5f},
         {20.0f, 0.0f},
         {-20.0f, 0.0f},
         {-80.0f, -50.0f, 80.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        RectTransform& child = Child(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.size);
        ExpectRect(InParent(child), c.expected, c.label);
        EXPECT_EQ(child.AnchoredPosition(), c.anchored) << c.label;
        // Removed at once, so each case has the parent to itself.
        DestroyImmediate(&child.GetGameObject());
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesDownTheTree) {
    RectTransform& stretched =
        Child({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, -20.0f});
    RectTransform& corner = Child({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-5.0f, 5.0f}, {10.0f, 10.0f});
    // The grandchild's anchored position is not set: a new object starts at zero, which puts this
    // 8 high strip on the bottom edge of its parent.
    auto& grandchild = *RectTransform::CreateObject("Grandchild", &stretched).GetComponent<RectTransform>();
    grandchild.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    grandchild.SetPivot({0.5f, 0.0f});
    grandchild.SetSizeDelta({0.0f, 8.0f});

    // The parent now spans (-200, -150) to (200, 150), and no setter is called on the descendants
    // after this. The corner child's pivot goes to (200 - 5, -150 + 5) = (195, -145), and its
    // width of 10 puts its left edge at 185.
    parent->SetSizeDelta({400.0f, 300.0f});

    ExpectRect(InParent(stretched), {-190.0f, -140.0f, 380.0f, 280.0f}, "stretched child");
    ExpectRect(InParent(corner), {185.0f, -145.0f, 10.0f, 10.0f},
               "corner child keeps its offset from the corner");
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-5.0f, 5.0f));
    ExpectRect(InParent(grandchild), {-190.0f, -140.0f, 380.0f, 8.0f},
               "grandchild follows its stretched parent");
}

TEST_F(RectTransformTest, OffsetsAndSizeSettersMoveOnlyTheEdgesTheyName) {
    RectTransform& child = Child({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The offsets are distances from the anchored corners: the lower-left corner moves to (-100 +
    // 10, -50 + 20) = (-90, -30) while the upper-right one stays at (100, 50), leaving 190 x 80.
    // The maximum offset then moves only the upper-right corner, to (70, 45).
    child.SetOffsetMin({10.0f, 20.0f});
    ExpectRect(InParent(child), {-90.0f, -30.0f, 190.0f, 80.0f}, "offsetMin");
    child.SetOffsetMax({-30.0f, -5.0f});
    ExpectRect(InParent(child), {-90.0f, -30.0f, 160.0f, 75.0f}, "offsetMax keeps the lower-left edge");
    EXPECT_EQ(child.OffsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30.0f, -5.0f));

    // The anchors still span the parent's width of 200, so a width of 50 needs a size delta of 50
    // - 200 = -150.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50.0f);
    EXPECT_FLOAT_EQ(child.GetRect().width, 50.0f);
    EXPECT_FLOAT_EQ(child.SizeDelta().x, -150.0f) << "the stretch still counts";
}

TEST_F(RectTransformTest, NewObjectsStartAtTheirAnchorWhateverTheParentPivot) {
    // With its pivot in the lower-left corner the parent spans (0, 0) to (200, 100) in its own
    // space. The fresh child's anchor is the middle, (100, 50), so its default 100 x 100 rectangle
    // starts at (50, 0).
    parent->SetPivot({0.0f, 0.0f});
    GameObject& object = RectTransform::CreateObject("Fresh", parent);
    auto* rect = object.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << "GetComponent finds the interface transform";
    // The interface transform takes the place of the plain one, so both lookups must give the same
    // component.
    EXPECT_EQ(object.GetComponent<Transform>(), rect);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0.0f, 0.0f));
    ExpectRect(InParent(*rect), {50.0f, 0.0f, 100.0f, 100.0f}, "centred on the parent's middle");
    EXPECT_EQ(GameObject::Create("Plain").GetComponent<RectTransform>(), nullptr);
}

TEST_F(RectTransformTest, WorldCornersAreScreenPixelsUnderAScaledCanvas) {
    canvas->SetScaleFactor(2.0f);
    UpdateCanvases();
    // At scale 2 the canvas is 540 x 960 units centred on the screen; the parent's centre sits
    // 540 x 960 units from the canvas's lower-left corner, its lower-left corner at (440, 910).
    RectTransform& child = Child({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    // The canvas rectangle is measured from the canvas centre, which is (270, 480) units from its
    // corner, giving (170, 430). The screen rectangle is measured from the corner in pixels, so
    // (440, 910) and the size of 10 are doubled.
    const Rect inCanvas = child.RectInCanvas();
    const Rect onScreen = child.RectOnScreen();
    ExpectRect(inCanvas, {440.0f - 270.0f, 910.0f - 480.0f, 10.0f, 10.0f},
               "canvas units from the canvas centre");
    ExpectRect(onScreen, {880.0f, 1820.0f, 20.0f, 20.0f}, "screen pixels");
    const auto corners = child.GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), onScreen.Min()) << "bottom-left first";
    EXPECT_EQ(Vector2(corners[2]), onScreen.Max()) << "top-right third";
}

TEST_F(RectTransformTest, ReparentingRederivesTheRectFromTheNewParent) {
    RectTransform& child = Child({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    RectTransform& other = MakeRect("Other", Root(), Vector2(100.0f, 100.0f), Vector2(60.0f, 40.0f));
    // The anchors stretch fully with a size delta of zero, so the size must equal that of
    // whichever parent the child has. Both values of the second argument are tried, and the size
    // follows the new parent either way.
    child.SetParent(&other, false);
    EXPECT_EQ(child.GetRect().Size(), Vector2(60.0f, 40.0f));
    child.SetParent(parent, true);
    EXPECT_EQ(child.GetRect().Size(), Vector2(200.0f, 100.0f));
}

}  // namespace
