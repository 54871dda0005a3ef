#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

/// Places the children in cells of one size, row by row or column by column from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    /// Which way the cells fill first.
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size);
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing);
    /// Flexible fits as many cells per row as the width allows.
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    /// Columns or rows for the fixed constraints; at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    template <typename T>
    void Set(T& field, const T& value);
    int CellsThatFit(int axis) const;
    void PlaceCells();

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine::UI
