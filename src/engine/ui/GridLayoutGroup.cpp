/*
 * Arranges children in equal cells in two steps per axis: the Calculate methods report the space
 * wanted, then the SetLayout methods apply it. Horizontal work has to come before vertical,
 * because a flexible grid derives its row count from its current width. Positions wait for
 * PlaceCells, which reads both dimensions of the group.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Rounds up without adding to count first, so the INT_MAX that CellsThatFit may return cannot
// overflow. 7 over 3 gives 2 + 1 = 3.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : count / per + (count % per > 0 ? 1 : 0);
}
}  // namespace

template <typename T>
void GridLayoutGroup::Set(T& field, const T& value) {
    if (Assign(field, value)) SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    Set(_startCorner, corner);
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    Set(_startAxis, axis);
}
void GridLayoutGroup::SetCellSize(const Vector2& size) {
    Set(_cellSize, size);
}
void GridLayoutGroup::SetSpacing(const Vector2& spacing) {
    Set(_spacing, spacing);
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    Set(_constraint, constraint);
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // A count below 1 would reach PlaceCells as a divisor.
    Set(_constraintCount, std::max(1, count));
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float pitch = _cellSize[axis] + _spacing[axis];
    if (pitch <= 0.0f) return INT_MAX;
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // A line of n cells has only n - 1 gaps, so one spacing is added back before dividing by the
    // pitch. Width 320 without padding, cells of 100 and spacing 10 give 330.001 / 110, so 3
    // cells; the 0.001 keeps rounding from losing an exact fit.
    const float room = OwnRect().GetRect().Size()[axis] - padding + _spacing[axis] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / pitch)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    // A flexible grid prefers a nearly square shape: 10 children give ceil(3.16) = 4 columns, with
    // one column as the minimum.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    const float pitch = _cellSize.x + _spacing.x;
    SetLayoutInputForAxis(padding + pitch * static_cast<float>(minColumns) - _spacing.x,
                          padding + pitch * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Reads the group's current width, which must already be set for this layout.
        minRows = CeilDiv(count, CellsThatFit(0));
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions on both axes are set in the vertical pass, once the height is known.
    for (RectTransform* child : RectChildren()) {
        // With both anchors on one point, the size delta is the whole size of the child.
        child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    PlaceCells();
}

void GridLayoutGroup::PlaceCells() {
    const int count = static_cast<int>(RectChildren().size());
    // Also keeps the upper bounds of the clamps below at 1 or more, as std::clamp requires.
    if (count == 0) return;
    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const bool byRow = _startAxis == Axis::Horizontal;
    const int perLine = byRow ? columns : rows;
    // Limits the grid to the cells needed, so that the block of cells is aligned and not
    // everything that would fit. Five children in 3 fixed columns, filled by row, use 3 columns
    // and 2 rows; with cells of 100 and spacing 10 that requires 320 by 210.
    const int usedColumns =
        byRow ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = byRow ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const Vector2 required(
        static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
        static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    // The corner's value encodes its sides: odd means right, 2 or more means bottom, so LowerRight
    // (3) sets both.
    const bool fromRight = static_cast<int>(_startCorner) % 2 == 1;
    const bool fromBottom = static_cast<int>(_startCorner) / 2 == 1;
    for (int i = 0; i < count; ++i) {
        int column = byRow ? i % perLine : i / perLine;
        int row = byRow ? i / perLine : i % perLine;
        // Mirrors within the used columns: child 0 of a 3-column row lands in column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row),
                          _cellSize.y);
    }
}

}  // namespace Engine::UI
