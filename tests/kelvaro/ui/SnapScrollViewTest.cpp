#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/SnapScrollView.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::SnapScrollView;
using UiTestSupport::UiFixture;

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float SnapSeconds = 0.31f;  // not a whole number of frames, so no step lands on the end
constexpr float LimitVelocity = 100.0f;
const Vector2 Centre{540.0f, 960.0f};

struct Layout {
    float viewportWidth;
    float itemWidth;
    float spacing;
    int items;
    bool padded;  // the owner pads the row so that the first and last items can sit centred
};

// A horizontal snap view at the screen centre, 300 high, over a row of items laid out by a
// horizontal group whose content fits its preferred width; initialised as its owner would.
class SnapScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build({600.0f, 400.0f, 100.0f, 5, true});  // item pitch 500, 2000 units to scroll
    }

    void Build(const Layout& layout) {
        if (view != nullptr) view->GetGameObject().SetActive(false);
        RectTransform& rect = MakeRect("Snap", Root(), Centre, {layout.viewportWidth, 300.0f});
        rect.GetGameObject().AddComponent<Image>();  // something to press on
        content = &MakeRect("Content", rect, {0.0f, 0.0f}, {0.0f, 0.0f});
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        auto& group = content->GetGameObject().AddComponent<HorizontalLayoutGroup>();
        const int padding =
            layout.padded ? static_cast<int>((layout.viewportWidth - layout.itemWidth) / 2) : 0;
        group.SetPadding({padding, padding, 0, 0});
        group.SetSpacing(layout.spacing);
        group.SetChildControlWidth(false);
        group.SetChildForceExpandWidth(false);
        content->GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        RectTransform* first = nullptr;
        for (int i = 0; i < layout.items; ++i) {
            RectTransform& item =
                MakeRect("Item" + std::to_string(i), *content, {0.0f, 0.0f}, {layout.itemWidth, 0.0f});
            if (first == nullptr) first = &item;
        }
        view = &rect.GetGameObject().AddComponent<SnapScrollView>();
        view->SetContent(content);
        view->SetVertical(false);
        view->HLG_Contents = &group;
        view->RTF_Item = first;
        view->SetCurve(curve);
        view->SetSnapLimitVelocity(LimitVelocity);
        view->SetSnapLimitDuration(SnapSeconds);
        RunFrame();
        view->Init();
        view->ResetItemNormals();
        RunFrame();
        view->OnBeginScrollEvent.AddListener([this] { ++began; });
        view->OnEndedScrollEvent.AddListener([this] { ++ended; });
        view->OnChangeItemIndexEvent.AddListener([this](int index) { indexChanges.push_back(index); });
    }

    float Position() const { return view->HorizontalNormalizedPosition(); }

    // Presses at the centre, moves left by `step` pixels per frame for `steps` frames (the content
    // follows to the right end), holds still for `holdFrames` frames and releases. Returns the
    // position just before the release.
    float Drag(float step, int steps, int holdFrames) {
        Pointer(Centre, true);
        RunFrame();
        Vector2 at = Centre;
        for (int i = 0; i < steps; ++i) {
            at.x -= step;
            Pointer(at, true);
            RunFrame();
        }
        for (int i = 0; i < holdFrames; ++i) {
            Pointer(at, true);
            RunFrame();
        }
        const float released = Position();
        Pointer(at, false);
        return released;
    }

    // Eased, so that a move that ignored the curve would show.
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    SnapScrollView* view = nullptr;
    RectTransform* content = nullptr;
    int began = 0;
    int ended = 0;
    std::vector<int> indexChanges;
};

TEST_F(SnapScrollViewTest, ItemPositionsFollowFromItemWidthSpacingAndPadding) {
    struct Case {
        const char* label;
        Layout layout;
        std::vector<float> normals;
    };
    const Case cases[] = {
        {"five items, spacing as wide as the padding",
         {600.0f, 400.0f, 100.0f, 5, true},
         {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {"three items, wide spacing", {600.0f, 200.0f, 200.0f, 3, true}, {0.0f, 0.5f, 1.0f}},
        // The start rule alone would add a fourth position, past the end, for no item.
        {"three items, padding wider than the spacing", {600.0f, 200.0f, 50.0f, 3, true}, {0.0f, 0.5f, 1.0f}},
        {"no items, no padding", {600.0f, 400.0f, 100.0f, 0, false}, {}},
    };
    for (const Case& c : cases) {
        Build(c.layout);
        EXPECT_TRUE(view->IsInited()) << c.label;
        ASSERT_EQ(view->TotalItemCount(), static_cast<int>(c.normals.size())) << c.label;
        for (std::size_t i = 0; i < c.normals.size(); ++i)
            EXPECT_NEAR(view->ItemNormals()[i], c.normals[i], 1e-6f) << c.label << " item " << i;
    }
    // The last case: nothing to go to.
    const Vector2 before = content->AnchoredPosition();
    view->GoItemPos(0, true);
    EXPECT_EQ(content->AnchoredPosition(), before);
    EXPECT_TRUE(indexChanges.empty());
}

TEST_F(SnapScrollViewTest, ASlowReleaseSnapsToTheNearestItemAlongTheCurve) {
    const float start = Drag(20.0f, 15, 40);  // about 280 units: nearer to item 1 (0.25) than to item 0
    ASSERT_GT(start, 0.125f) << "past half-way to item 1 (the drag begins 10 pixels in)";
    ASSERT_LT(std::fabs(view->Velocity().x), 10.0f) << "held still before the release";
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(view->IsSnapping()) << "released slower than the threshold";
    EXPECT_EQ(view->ItemIndex(), 1) << "the target is current at once";
    EXPECT_EQ(indexChanges, std::vector<int>{1});

    // The first step is taken at the release, then one per frame.
    for (int frame = 1; static_cast<float>(frame) * FrameSeconds + FrameSeconds < SnapSeconds; ++frame) {
        RunFrame();
        const float t = (static_cast<float>(frame) + 1.0f) * FrameSeconds / SnapSeconds;
        EXPECT_NEAR(Position(), start + (0.25f - start) * curve.Evaluate(t), 1e-4f) << "frame " << frame;
        EXPECT_EQ(ended, 0);
    }
    RunFrame();
    EXPECT_FLOAT_EQ(Position(), 0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(view->IsSnapping());
    EXPECT_EQ(indexChanges, std::vector<int>{1});
    RunFrames(30);
    EXPECT_EQ(ended, 1) << "coming to rest on the item is not scrolling that starts another snap";
}

TEST_F(SnapScrollViewTest, AFastReleaseCoastsAndSnapsOnceTheSpeedFallsToTheLimit) {
    Drag(40.0f, 6, 0);
    ASSERT_GT(-view->Velocity().x, 1000.0f);
    EXPECT_FALSE(view->IsSnapping()) << "too fast to snap at once";

    const float decay = std::pow(view->DecelerationRate(), FrameSeconds);
    int coastFrames = 0;
    while (!view->IsSnapping() && coastFrames < 600) {
        const float expected = std::fabs(view->Velocity().x) * decay;
        RunFrame();
        ++coastFrames;
        EXPECT_EQ(view->IsSnapping(), expected <= LimitVelocity) << "after " << coastFrames << " frames";
    }
    ASSERT_TRUE(view->IsSnapping());
    EXPECT_GT(coastFrames, 10) << "it coasted first";
    const int target = view->ItemIndex();
    EXPECT_GE(target, 1);
    RunFrames(30);
    EXPECT_FALSE(view->IsSnapping());
    EXPECT_NEAR(Position(), view->ItemNormals()[static_cast<std::size_t>(target)], 1e-5f);
    EXPECT_EQ(ended, 1);
}

TEST_F(SnapScrollViewTest, SnapDecisionsAtTheSpeedLimitsAndOnTies) {
    // Released by hand at an exact speed: below the threshold snaps at once, at it does not.
    struct Release {
        float velocity;
        bool snaps;
    };
    for (const Release& r : {Release{10.0f, false}, Release{-10.0f, true}, Release{9.99f, true}}) {
        view->SetVelocity({r.velocity, 0.0f});
        PointerEventData data;
        view->OnEndDrag(data);
        EXPECT_EQ(view->IsSnapping(), r.snaps) << "release at " << r.velocity;
        view->OnBeginDrag(data);  // stops it again
        view->OnEndDrag(data);
        view->StopMovement();
        RunFrames(30);
    }

    // Coasting at a steady speed (no deceleration): snaps when the speed is within the limit.
    view->SetDecelerationRate(1.0f);
    const float justAbove = std::nextafter(LimitVelocity, std::numeric_limits<float>::infinity());
    for (const float speed : {LimitVelocity, -LimitVelocity, justAbove}) {
        view->GoItemPos(2, true);
        RunFrames(30);
        view->SetVelocity({speed, 0.0f});
        RunFrame();
        EXPECT_EQ(view->IsSnapping(), speed != justAbove) << "coasting at " << speed;
        view->StopMovement();
        RunFrames(30);
    }

    // Exactly between items 1 (0.25) and 2 (0.5): the lower index wins.
    view->GoItemPos(3, true);
    RunFrames(30);
    indexChanges.clear();
    view->SetHorizontalNormalizedPosition(0.375f);
    RunFrame();
    ASSERT_TRUE(view->IsSnapping());
    EXPECT_EQ(indexChanges, std::vector<int>{1});
}

TEST_F(SnapScrollViewTest, GoItemPosJumpsOrMovesOverAQuarterSecondAlongTheCurve) {
    view->GoItemPos(2, true);
    EXPECT_FLOAT_EQ(Position(), 0.5f);
    EXPECT_EQ(indexChanges, std::vector<int>{2});
    for (const int outside : {-1, 5})
        view->GoItemPos(outside, true);
    EXPECT_FLOAT_EQ(Position(), 0.5f) << "indices out of range are ignored";
    RunFrames(30);
    indexChanges.clear();

    view->GoItemPos(4, false);  // from item 2's position to item 4's
    for (int frame = 1; static_cast<float>(frame) * FrameSeconds + FrameSeconds < 0.25f - 1e-3f; ++frame) {
        RunFrame();
        const float t = (static_cast<float>(frame) + 1.0f) * FrameSeconds / 0.25f;
        EXPECT_NEAR(Position(), 0.5f + 0.5f * curve.Evaluate(t), 1e-4f) << "frame " << frame;
        EXPECT_TRUE(indexChanges.empty()) << "the index changes on arrival";
    }
    RunFrames(2);
    EXPECT_FLOAT_EQ(Position(), 1.0f);
    EXPECT_EQ(indexChanges, std::vector<int>{4});
    RunFrames(30);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "no snap pulls it elsewhere afterwards";
}

TEST_F(SnapScrollViewTest, ADragCancelsARunningSnapAndDragLockIgnoresDrags) {
    Drag(20.0f, 15, 40);
    ASSERT_TRUE(view->IsSnapping());
    RunFrames(5);
    Drag(20.0f, 5, 0);  // grabbed again mid-snap, flung off fast
    EXPECT_EQ(began, 2);
    EXPECT_FALSE(view->IsSnapping());
    EXPECT_EQ(ended, 0) << "a cancelled snap does not report its end";

    RunFrames(600);
    ASSERT_FALSE(view->IsSnapping());
    const float rest = Position();
    view->DragLock = true;
    Drag(20.0f, 15, 0);
    EXPECT_EQ(began, 2);
    EXPECT_FLOAT_EQ(Position(), rest) << "a locked view does not follow the finger";
}

}  // namespace
