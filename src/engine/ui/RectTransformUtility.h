#pragma once

#include "engine/MathTypes.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class RectTransform;

/// Screen points against rectangles. Interface world space is screen pixels, so a screen point
/// is a ray along the view axis through (x, y).
class RectTransformUtility {
public:
    /// Where the ray through `screenPoint` meets the rectangle's plane, in its local space; false
    /// when the rectangle is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    /// The same for a local space given by its matrix to world space.
    static bool ScreenPointToLocalPoint(const Matrix4x4& localToWorld, const Vector2& screenPoint,
                                        Vector2& localPoint);
    /// True when the point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
    /// The same for a rectangle in a local space given by its matrix; cheap when it misses.
    static bool RectangleContainsScreenPoint(const Rect& localRect, const Matrix4x4& localToWorld,
                                             const Vector2& screenPoint);
};

}  // namespace Engine::UI
