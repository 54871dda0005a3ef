/*
 * Checks where layout groups put their children and what sizes they report. The fixture builds one
 * group and fills it with children of known preferred size; tests then change settings, run a
 * layout pass and compare placements measured from the group's top-left corner. A group has to be
 * made before children are added, because both the adding and the measuring use it. The last test
 * skips the regular pass and forces a rebuild at once.
 */
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

// A child's place measured from the group's top-left corner, as layouts think of it.
struct Placement {
    float left, top, width, height;
    bool operator==(const Placement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

// Screen y grows upwards, so the distance from the top is the group's upper edge minus the
// child's. Working from screen rectangles makes the result independent of the child's anchors and
// pivot.
Placement PlacementIn(const RectTransform& child, const RectTransform& group) {
    const Rect c = child.RectOnScreen();
    const Rect g = group.RectOnScreen();
    return {c.XMin() - g.XMin(), g.YMax() - c.YMax(), c.width, c.height};
}

class LayoutGroupTest : public UiFixture {
protected:
    // Also points the fixture at the new group, which the child helpers rely on. The padding is
    // left, right, top, bottom.
    template <typename Group>
    Group& MakeGroup(Vector2 size) {
        group = &MakeRect("Group", Root(), {540.0f, 960.0f}, size);
        auto& made = group->GetGameObject().AddComponent<Group>();
        made.SetPadding(RectOffset{10, 10, 5, 5});
        return made;
    }

    RectTransform& AddChild(float preferredWidth, float preferredHeight) {
        // The starting size of 7 x 9 differs from the preferred sizes used here, so an axis that
        // the layout does not control shows up as a leftover 7 or 9.
        RectTransform& child =
            MakeRect("Child" + std::to_string(children.size()), *group, {0.0f, 0.0f}, {7.0f, 9.0f});
        auto& element = child.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(preferredHeight);
        children.push_back(&child);
        return child;
    }

    std::vector<Placement> Placements() const {
        std::vector<Placement> placed;
        for (const RectTransform* child : children)
            placed.push_back(PlacementIn(*child, *group));
        return placed;
    }

    // Borrowed pointers: the objects belong to the scene, and the list keeps the order in which
    // children were added.
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenLeftToRight) {
    struct Case {
        const char* label;
        bool expandWidth;
        bool controlWidth;
        TextAnchor alignment;
        std::vector<Placement> expected;
    };
    // 300 x 100 group, padding 10/10/5/5, spacing 5, children preferring 50, 60, 70 by 20.
    const std::vector<Case> cases = {
        {"sizes left alone: cells expand, children keep 7 wide",
         true,
         false,
         TextAnchor::UpperLeft,
         {{10, 5, 7, 20}, {105, 5, 7, 20}, {200, 5, 7, 20}}},
        {"preferred sizes, centred",
         false,
         true,
         TextAnchor::MiddleCenter,
         {{55, 40, 50, 20}, {110, 40, 60, 20}, {175, 40, 70, 20}}},
        {"preferred sizes, lower right",
         false,
         true,
         TextAnchor::LowerRight,
         {{100, 75, 50, 20}, {155, 75, 60, 20}, {220, 75, 70, 20}}},
        {"expanded: the surplus is shared",
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 5, 80, 20}, {95, 5, 90, 20}, {190, 5, 100, 20}}},
    };
    auto& layout = MakeGroup<HorizontalLayoutGroup>({300.0f, 100.0f});
    layout.SetSpacing(5.0f);
    layout.SetChildForceExpandHeight(false);
    AddChild(50, 20);
    AddChild(60, 20);
    AddChild(70, 20);
    for (const Case& c : cases) {
        layout.SetChildForceExpandWidth(c.expandWidth);
        layout.SetChildControlWidth(c.controlWidth);
        layout.SetChildAlignment(c.alignment);
        UpdateCanvases();
        EXPECT_EQ(Placements(), c.expected) << c.label;
    }
    // Width is 20 + 180 + 10 = 210 and height 10 + 20 = 30, whatever size the group really has.
    EXPECT_FLOAT_EQ(layout.PreferredWidth(), 210.0f) << "padding, children and spacing";
    EXPECT_FLOAT_EQ(layout.PreferredHeight(), 30.0f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenAndSpansTheWidth) {
    auto& layout = MakeGroup<VerticalLayoutGroup>({100.0f, 300.0f});
    layout.SetSpacing(5.0f);
    layout.SetChildForceExpandHeight(false);
    AddChild(20, 50);
    AddChild(20, 60);
    AddChild(20, 70);
    UpdateCanvases();
    // Each top is the previous top plus its height plus 5: 5, 60, 125. The width is 100 - 20 = 80
    // and not the preferred 20, because children are stretched across.
    EXPECT_EQ(Placements(), (std::vector<Placement>{{10, 5, 80, 50}, {10, 60, 80, 60}, {10, 125, 80, 70}}));

    // Too little room: children shrink from preferred towards minimum together.
    group->SetSizeDelta({100.0f, 100.0f});
    UpdateCanvases();
    // Padding and spacing leave 100 - 10 - 10 = 80 for children that prefer 180, so they have to
    // shrink. The last must end at 100 - 5 = 95.
    const std::vector<Placement> squeezed = Placements();
    EXPECT_NEAR(squeezed[2].top + squeezed[2].height, 95.0f, 1e-3f)
        << "the last one ends at the bottom padding";
    EXPECT_LT(squeezed[0].height, 50.0f);
}

TEST_F(LayoutGroupTest, InactiveChildrenLeaveTheLayoutAtTheNextPass) {
    auto& layout = MakeGroup<VerticalLayoutGroup>({100.0f, 300.0f});
    layout.SetChildForceExpandHeight(false);
    AddChild(20, 50);
    RectTransform& middle = AddChild(20, 60);
    RectTransform& last = AddChild(20, 70);
    RunFrame();
    // There is no spacing in this test, so the top is 5 + 50 + 60 = 115. Without the middle child
    // it falls to 55, and once the middle child returns as the last sibling it sits at 5 + 50 + 70
    // = 125.
    EXPECT_FLOAT_EQ(PlacementIn(last, *group).top, 115.0f);
    middle.GetGameObject().SetActive(false);
    RunFrame();
    EXPECT_FLOAT_EQ(PlacementIn(last, *group).top, 55.0f);
    middle.GetGameObject().SetActive(true);
    middle.SetAsLastSibling();
    RunFrame();
    EXPECT_FLOAT_EQ(PlacementIn(middle, *group).top, 125.0f) << "sibling order is layout order";
}

TEST_F(LayoutGroupTest, GridFillsCellsFromItsStartCorner) {
    auto& grid = MakeGroup<GridLayoutGroup>({340.0f, 400.0f});
    // Clears the padding set by the helper so that the cell arithmetic starts at 0.
    grid.SetPadding(RectOffset{});
    grid.SetCellSize({100.0f, 50.0f});
    grid.SetSpacing({10.0f, 10.0f});
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    for (int i = 0; i < 7; ++i)
        AddChild(1, 1);
    UpdateCanvases();
    // Three columns fit in 340; the 320-wide block is centred.
    std::vector<Placement> expected;
    // Columns step by 100 + 10 and rows by 50 + 10, after an offset of (340 - 320) / 2 = 10. Child
    // 4 is in column 1 of row 1, at left 120 and top 60. The children's preferred 1 x 1 has no
    // effect, as the grid imposes its cell size.
    for (int i = 0; i < 7; ++i)
        expected.push_back(
            {10.0f + 110.0f * static_cast<float>(i % 3), 60.0f * static_cast<float>(i / 3), 100, 50});
    EXPECT_EQ(Placements(), expected);
    // 3 * 50 + 2 * 10 = 170.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 170.0f) << "three rows";

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    // The start corner sets the direction of filling, while the alignment still places the whole
    // block, here at the upper left. Four rows are 230 high, so the bottom one has its top at 180.
    // Child 6 is alone in the fourth row counted from the bottom, which is the top row.
    grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid.SetChildAlignment(TextAnchor::UpperLeft);
    UpdateCanvases();
    // Two columns, four rows; the first child takes the bottom-right cell, the second its left.
    EXPECT_EQ(PlacementIn(*children[0], *group), (Placement{110, 180, 100, 50}));
    EXPECT_EQ(PlacementIn(*children[1], *group), (Placement{0, 180, 100, 50}));
    EXPECT_EQ(PlacementIn(*children[6], *group), (Placement{110, 0, 100, 50}));
}

TEST_F(LayoutGroupTest, ImmediateRebuildFitsAToastToItsNewText) {
    RectTransform& toast = MakeRect("Toast", Root(), {540.0f, 960.0f}, {10.0f, 10.0f});
    auto& row = toast.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding(RectOffset{10, 10, 10, 10});
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The row layout works out the preferred size from the label and its padding, and the fitter
    // applies it to the toast. Both sit on the same object.
    auto& fitter = toast.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& label = MakeWidget<Text>("Label", toast, {0.0f, 0.0f}, {10.0f, 10.0f});
    label.SetFontSize(20.0f);

    // The markup adds no width: what is measured is "Gold +100".
    label.SetText("Gold <color=#ffd700>+100</color>");
    LayoutRebuilder::ForceRebuildLayoutImmediate(toast);
    // Nine characters of 10 units each, one line of 24, and the padding.
    EXPECT_EQ(toast.GetRect().Size(), Vector2(110.0f, 44.0f));

    label.SetText("Not enough gold!");
    LayoutRebuilder::ForceRebuildLayoutImmediate(toast);
    // Sixteen characters of 10 units plus 20 of padding give 180; the height is still one line, 24
    // + 20.
    EXPECT_EQ(toast.GetRect().Size(), Vector2(180.0f, 44.0f)) << "at once, without waiting for a frame";
}

}  // namespace
