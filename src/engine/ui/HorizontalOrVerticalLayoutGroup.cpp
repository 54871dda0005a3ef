/*
 * Measures and places children in a single line, for rows and columns alike. CalcAlongAxis totals
 * the child sizes of one axis and hands them to SetLayoutInputForAxis; SetChildrenAlongAxis later
 * turns the totals and the group's actual size into positions, so measuring must come first. Both
 * steps take child sizes from GetChildSizes, which keeps them in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (Assign(_spacing, spacing)) SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    if (Assign(flag, value)) SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (_controlSize[axis]) {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    } else {
        // A child whose size is not controlled is rigid: its own size serves as both minimum and
        // preferred.
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    if (_forceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // True when children are not stacked on this axis: a row (isVertical false) gives false for
    // axis 0 and true for axis 1.
    const bool across = isVertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : RectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added one spacing, which is one more than there are gaps. An empty group added
    // none, so nothing is taken off.
    if (!across && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    if (isVertical != (axis == 1)) {
        PlaceAcross(axis);
    } else {
        PlaceAlong(axis);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
    const float size = OwnRect().GetRect().Size()[axis];
    const float inner = size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    for (RectTransform* child : RectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // With size 100 and padding 20, a child preferring 50 gets 50 if it is not flexible and
        // the inner 80 if it is; a minimum of 90 wins over both and runs into the padding.
        const float required = Detail::Clamp(inner, min, flexible > 0.0f ? size : preferred);
        const float start = GetStartOffset(axis, required);
        if (_controlSize[axis]) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            // The child keeps its size and is aligned inside the space worked out for it: 50 in a
            // space of 80 with alignment 0.5 moves by 15.
            const float offsetInCell = (required - child->SizeDelta()[axis]) * GetAlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, start + offsetInCell);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
    const float size = OwnRect().GetRect().Size()[axis];
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f) {
            // No child can grow, so the stack is aligned as one block. The total includes the
            // padding, which is taken off to leave the content alone.
            position = GetStartOffset(axis, TotalPreferredSize(axis) - padding);
        } else {
            // A size of 400, a preferred total of 300 and a flexible total of 2 give 50 per
            // flexible unit.
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // How far children get from minimum to preferred: size 200 between totals of 100 and 300 gives
    // 0.5, so each child goes halfway. Equal totals would divide by zero and leave no range to
    // cover.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minToPreferred =
            Detail::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (RectTransform* child : RectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = Detail::Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (_controlSize[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * GetAlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        position += childSize + _spacing;
    }
}

}  // namespace Engine::UI
