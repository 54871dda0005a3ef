/*
 * Exercises how a canvas derives its scale from the screen, how canvases are ordered, and how one
 * flattens its hierarchy into a draw list. The tests change properties or the screen size first,
 * then run a canvas update or a whole frame, and read results afterwards, since scale and layout
 * are settled in that pass. Expected rectangles are in screen pixels with y growing upwards from
 * the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

using CanvasTest = UiFixture;

TEST_F(CanvasTest, ScaleFactorFollowsTheScreenAndTheMatchMode) {
    struct Case {
        const char* label;
        int width, height;
        Canvas::ScreenMatchMode mode;
        float match;
        float expected;
    };
    // The two candidate factors are width / 1080 and height / 1920. Matching blends their
    // logarithms, so 1080 x 2400 at 0.5 gives sqrt(1 * 1.25) = 1.118034, and 2160 x 960 gives
    // sqrt(2 * 0.5) = 1. Expand takes the smaller factor, here 0.5, and Shrink the larger, here 2.
    const Case cases[] = {
        {"reference size", 1080, 1920, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"half size, width", 540, 960, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
        {"taller phone, width", 1080, 2400, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"taller phone, height", 1080, 2400, Canvas::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.25f},
        {"taller phone, halfway in log space", 1080, 2400, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         1.118034f},
        {"wide and short cancel out", 2160, 960, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"expand keeps all of the reference visible", 2160, 960, Canvas::ScreenMatchMode::Expand, 0.0f, 0.5f},
        {"shrink fills the screen", 2160, 960, Canvas::ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    canvas->SetUiScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1080.0f, 1920.0f});
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->SetScreenMatchMode(c.mode);
        canvas->SetMatchWidthOrHeight(c.match);
        // The factor is recomputed in this pass, so it has to follow the setters.
        UpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f) << c.label;
        // Whatever the factor, the canvas covers the screen exactly.
        const Rect onScreen = canvas->GetRectTransform()->RectOnScreen();
        EXPECT_NEAR(onScreen.width, static_cast<float>(c.width), 1e-2f) << c.label;
        EXPECT_NEAR(onScreen.height, static_cast<float>(c.height), 1e-2f) << c.label;
        EXPECT_NEAR(onScreen.x, 0.0f, 1e-3f) << c.label;
    }
}

TEST_F(CanvasTest, ScreenChangesReachTheTreeInTheNextFrame) {
    RectTransform& bar = MakeRect("Bar", Root(), {0.0f, 0.0f}, {0.0f, 50.0f});
    // With anchors spanning the full width, the size delta of 0 means exactly as wide as the
    // parent. The top pivot hangs the bar from the top edge, so its lower edge is at 1920 - 50 =
    // 1870.
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    bar.SetAnchoredPosition({0.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(bar.RectOnScreen(), (Rect{0.0f, 1870.0f, 1080.0f, 50.0f}));

    Screen::SetSize(720, 1280);
    RunFrame();
    // The anchors are resolved again against the new size: 1280 - 50 = 1230, and the width becomes
    // 720.
    EXPECT_EQ(bar.RectOnScreen(), (Rect{0.0f, 1230.0f, 720.0f, 50.0f}))
        << "a full-width bar stays full width";
}

TEST_F(CanvasTest, NestedCanvasesShareTheRootScaleAndDrawByOrder) {
    // A factor of 3 on the other root canvas shows that the nested one takes its scale from its
    // own root and not from this canvas.
    canvas->SetScaleFactor(3.0f);
    Canvas& over = MakeCanvas("Over", -5);
    auto& nested = RectTransform::CreateObject("Nested", &over.GetTransform()).AddComponent<Canvas>();
    UpdateCanvases();
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1.0f) << "nested canvases use their root's factor";
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &over);

    std::vector<Canvas*> order = CanvasUpdate::CanvasesInDrawOrder();
    // The nested canvas has no entry of its own until it overrides sorting; from then on its own
    // order of 10 places it after both roots.
    EXPECT_EQ(order, (std::vector<Canvas*>{&over, canvas}))
        << "lower sorting order first; nested ones go with it";
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10);
    order = CanvasUpdate::CanvasesInDrawOrder();
    EXPECT_EQ(order, (std::vector<Canvas*>{&over, canvas, &nested}));
}

TEST_F(CanvasTest, TheDrawListFollowsTheHierarchyWithWhatAncestorsImpose) {
    RectTransform& panel = MakeRect("Panel", Root(), {300.0f, 300.0f}, {200.0f, 200.0f});
    auto& background = panel.GetGameObject().AddComponent<Image>();
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.GetGameObject().AddComponent<RectMask2D>();
    // Child centres are measured from the parent's lower-left corner. The panel starts at (200,
    // 200), so the row is centred at (300, 300) on screen.
    RectTransform& row = MakeRect("Row", panel, {100.0f, 100.0f}, {50.0f, 50.0f});
    auto& group = row.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    group.SetBlocksRaycasts(false);
    auto& icon = row.GetGameObject().AddComponent<Image>();
    auto& hidden = MakeWidget<Image>("Hidden", row, {0.0f, 0.0f}, {5.0f, 5.0f});
    hidden.GetGameObject().SetActive(false);
    auto& popup = RectTransform::CreateObject("Popup", &panel).AddComponent<Canvas>();
    popup.SetOverrideSorting(true);
    // This image belongs to the popup canvas, so it must be missing from the outer canvas's list
    // although it sits below the panel.
    MakeWidget<Image>("PopupImage", popup.GetTransform(), {0.0f, 0.0f}, {5.0f, 5.0f});
    auto& last = MakeWidget<Image>("Last", Root(), {900.0f, 900.0f}, {10.0f, 10.0f});
    UpdateCanvases();

    std::vector<CanvasDrawItem> items;
    canvas->CollectDrawList(items);
    ASSERT_EQ(items.size(), 3u) << "inactive objects and canvases drawing on their own are left out";
    EXPECT_EQ(items[0].graphic, &background);
    EXPECT_EQ(items[1].graphic, &icon);
    EXPECT_EQ(items[2].graphic, &last) << "later siblings draw later, on top";
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    // The panel's 0.5 times the row's 0.5 gives 0.25. Blocking is inherited in the same walk, so
    // the row's group switches it off for the icon but not for the background.
    EXPECT_FLOAT_EQ(items[1].alpha, 0.25f) << "alphas multiply down the tree";
    EXPECT_TRUE(items[0].blocksRaycasts);
    EXPECT_FALSE(items[1].blocksRaycasts);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clipRect, (Rect{200.0f, 200.0f, 200.0f, 200.0f})) << "the panel's screen rectangle";
    EXPECT_FALSE(items[2].clipped);
    const Vector4 corner = items[1].localToWorld * Vector4(items[1].rect->GetRect().Min(), 0.0f, 1.0f);
    // The row is 50 wide and centred at 300, so its lower-left corner lies at 300 - 25 = 275 on
    // both axes.
    EXPECT_EQ(Vector2(corner), Vector2(275.0f, 275.0f)) << "mesh space to screen pixels";

    group.SetIgnoreParentGroups(true);
    items.clear();
    canvas->CollectDrawList(items);
    // Ignoring parent groups drops the panel's factor and leaves the row's own 0.5.
    EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
    items.clear();
    popup.CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f) << "a separate canvas still fades with the groups above it";
}

}  // namespace
