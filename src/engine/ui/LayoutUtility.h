#pragma once

namespace Engine::UI {

class RectTransform;

/// What the layout elements of an object report, combined: the highest priority with an opinion
/// wins, and within a priority the largest value. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;  // never below min
        float flexible = 0.0f;
    };
    /// All three at once (one visit of the object's elements).
    static Sizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    /// Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace Engine::UI
