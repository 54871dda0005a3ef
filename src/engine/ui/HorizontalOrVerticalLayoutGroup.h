#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

/// Places children in one row or column. Along the main axis children get their minimum sizes,
/// grow towards their preferred sizes as space allows, then share what is left by their flexible
/// sizes; across it each child spans the group (flexible) or keeps its preferred size, aligned.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    /// Children count as flexible (at least 1) along that axis.
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { SetFlag(_forceExpand[0], expand); }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { SetFlag(_forceExpand[1], expand); }
    /// The group sets the children's sizes along that axis; otherwise only their positions.
    bool ChildControlWidth() const { return _controlSize[0]; }
    void SetChildControlWidth(bool control) { SetFlag(_controlSize[0], control); }
    bool ChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlHeight(bool control) { SetFlag(_controlSize[1], control); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void SetFlag(bool& flag, bool value);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;
    void PlaceAcross(int axis);
    void PlaceAlong(int axis);

    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _controlSize[2] = {true, true};
};

}  // namespace Engine::UI
