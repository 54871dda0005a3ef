#pragma once

#include <cstdint>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class RectTransform;

/// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int Horizontal() const { return left + right; }
    constexpr int Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

/// Base of the groups that place the active children of their object. A group reports the sizes
/// its children need to the layout above it, and rebuilds when children come, go, turn on or off,
/// or change their sizes. Children are anchored to the group's upper-left corner.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

    /// Marks the layout dirty when the set or order of active children differs from the last
    /// layout (the after-update pass polls this; activation changes have no other signal).
    void CheckChildrenChanged();

protected:
    /// The children the group places, in sibling order (filled by CalculateLayoutInputHorizontal).
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    RectTransform& OwnRect() const;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }

    /// Where content of the given size starts along an axis, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1: the alignment's fraction along an axis (vertical measured from the top).
    float GetAlignmentOnAxis(int axis) const;
    /// Puts a child `position` from the group's left (axis 0) or top (axis 1) edge, resized.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    /// The same, keeping the child's size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position);

    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetDirty(); }

private:
    std::uint64_t ChildrenSignature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    std::uint64_t _childrenSignature = 0;
    Vector2 _totalMin{0.0f};
    Vector2 _totalPreferred{0.0f};
    Vector2 _totalFlexible{0.0f};
};

}  // namespace Engine::UI
