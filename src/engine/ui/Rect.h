#pragma once

#include <algorithm>

#include "engine/MathTypes.h"

namespace Engine::UI {

/// An axis-aligned rectangle: its minimum corner (x, y) and its size. y grows upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Minimum edges inside, maximum edges outside, so that touching rectangles never share a point.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    /// The common part of both; empty (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& other) const {
        const float xMin = std::max(x, other.x);
        const float yMin = std::max(y, other.y);
        const float xMax = std::max(xMin, std::min(XMax(), other.XMax()));
        const float yMax = std::max(yMin, std::min(YMax(), other.YMax()));
        return MinMax(xMin, yMin, xMax, yMax);
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine::UI
