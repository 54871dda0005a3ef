#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace Content {

/// A shape as a signed distance in pixels (negative inside) and the area worth visiting.
struct Shape {
    std::function<float(Engine::Vector2)> distance;
    Engine::UI::Rect bounds;
};

/// Shapes in pixel coordinates of a picture (origin at its lower-left corner, y up).
namespace Shapes {
Shape Circle(Engine::Vector2 center, float radius);
/// A circle's outline `width` wide, centred on `radius`.
Shape Ring(Engine::Vector2 center, float radius, float width);
Shape RoundedBox(const Engine::UI::Rect& box, float cornerRadius);
/// Any simple polygon (either winding).
Shape Polygon(std::vector<Engine::Vector2> points);
/// A stroke from `a` to `b`, `width` wide, with round ends.
Shape Segment(Engine::Vector2 a, Engine::Vector2 b, float width);
/// A star of `points` tips between the two radii, the first tip straight up.
Shape Star(Engine::Vector2 center, float outerRadius, float innerRadius, int points);
/// The part of `shape` inside `mask`.
Shape Intersect(Shape shape, Shape mask);
/// `shape` without what `cut` covers.
Shape Subtract(Shape shape, Shape cut);
/// `shape` grown (or, negative, shrunk) by `amount` pixels.
Shape Grow(Shape shape, float amount);
/// The band `width` wide just inside the outline of `shape`.
Shape Outline(const Shape& shape, float width);
}  // namespace Shapes

/// A colour written 0xRRGGBB.
Engine::Color Rgb(std::uint32_t hex, float alpha = 1.0f);

/// A colour that varies over the picture.
using Shade = std::function<Engine::Color(Engine::Vector2)>;
/// From `fromColor` at `from` to `toColor` at `to`, constant beyond the ends.
Shade LinearGradient(Engine::Vector2 from, Engine::Color fromColor, Engine::Vector2 to,
                     Engine::Color toColor);

/// Paints shapes over a picture with anti-aliased edges (one pixel of soft edge), blending each
/// over what is there.
class Painter {
public:
    explicit Painter(Engine::UI::Bitmap& target) : _target(target) {}

    void Fill(const Shape& shape, const Engine::Color& color);
    void Fill(const Shape& shape, const Shade& shade);

private:
    Engine::UI::Bitmap& _target;
};

}  // namespace Content
