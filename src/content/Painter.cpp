/*
 * Draws shapes given as signed distances: negative inside, zero on the edge, positive outside,
 * measured in pixels. A Shape pairs such a function with bounds that must enclose its inside,
 * since Fill visits only the pixels around them. The combining functions wrap the distances of
 * existing shapes and work out matching bounds. Fill turns the distance at a pixel's centre into
 * coverage, multiplies it into the shade's alpha and blends the result over the bitmap through
 * Over, so later fills lie on top of earlier ones.
 */
#include "content/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Content {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Rect;

namespace {
Rect Around(Vector2 center, float radius) {
    return Rect::MinMax(center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

Rect Grown(const Rect& rect, float amount) {
    return Rect::MinMax(rect.XMin() - amount, rect.YMin() - amount, rect.XMax() + amount,
                        rect.YMax() + amount);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = glm::dot(ab, ab);
    // Here length is the squared length, which makes t the fraction along the segment. From (0, 0)
    // to (10, 0), the point (13, 4) gives 130 / 100, clamped to 1, and so a distance of 5 from the
    // end. Equal ends fall back to the distance from a.
    const float t = length > 0.0f ? std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Source over destination, straight alpha.
Engine::UI::Bitmap::Pixel Over(const Color& source, const Engine::UI::Bitmap::Pixel& below) {
    // Source alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1; over one at about half alpha
    // it gives 0.75. The channels are divided by this sum because pixels store colour that is not
    // multiplied by alpha.
    const float da = static_cast<float>(below[3]) / 255.0f;
    const float a = source.a + da * (1.0f - source.a);
    // Two fully transparent inputs would otherwise divide by zero below.
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto channel = [&](float s, std::uint8_t d) {
        return ToByte((s * source.a + static_cast<float>(d) / 255.0f * da * (1.0f - source.a)) / a);
    };
    // A transparent pixel takes the source colour outright, so filtering near edges never pulls
    // in the black of empty pixels.
    if (below[3] == 0) return {ToByte(source.r), ToByte(source.g), ToByte(source.b), ToByte(a)};
    return {channel(source.r, below[0]), channel(source.g, below[1]), channel(source.b, below[2]), ToByte(a)};
}
}  // namespace

namespace Shapes {

Shape Circle(Vector2 center, float radius) {
    return {[=](Vector2 p) { return glm::length(p - center) - radius; }, Around(center, radius)};
}

// The width is centred on the radius: radius 10 and width 4 cover distances from 8 to 12, hence
// the half width added to the bounds.
Shape Ring(Vector2 center, float radius, float width) {
    return {[=](Vector2 p) { return std::abs(glm::length(p - center) - radius) - width * 0.5f; },
            Around(center, radius + width * 0.5f)};
}

Shape RoundedBox(const Rect& box, float cornerRadius) {
    const Vector2 center = box.Center();
    // The box is shrunk by the corner radius and the distance grown back by it, which rounds the
    // corners. For a 20 by 10 box with radius 2, half is (8, 3); the middle of the right edge
    // gives q = (2, -3) and 2 + 0 - 2 = 0. The radius has to stay within half the shorter side, or
    // half turns negative.
    const Vector2 half = box.Size() * 0.5f - Vector2(cornerRadius);
    return {[=](Vector2 p) {
                const Vector2 q = glm::abs(p - center) - half;
                return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
                       cornerRadius;
            },
            box};
}

Shape Polygon(std::vector<Vector2> points) {
    // Starting from the opposite extremes lets the first point set both corners of the bounds.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {[points = std::move(points)](Vector2 p) {
                float nearest = std::numeric_limits<float>::max();
                bool inside = false;
                // j trails i and starts at the last point, so the closing edge is included without
                // repeating the first point.
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vector2 a = points[j];
                    const Vector2 b = points[i];
                    nearest = std::min(nearest, SegmentDistance(p, a, b));
                    // Counts the edges crossed by a ray towards +x; an odd number means inside.
                    // The first test also rules out horizontal edges, which would divide by zero,
                    // and counts a corner shared by two edges consistently.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                        inside = !inside;
                }
                return inside ? -nearest : nearest;
            },
            Rect::MinMax(low.x, low.y, high.x, high.y)};
}

Shape Segment(Vector2 a, Vector2 b, float width) {
    // Distance to a segment is round at its ends, so the line gets round caps reaching half the
    // width beyond a and b.
    const float half = width * 0.5f;
    const Vector2 low = glm::min(a, b) - Vector2(half);
    const Vector2 high = glm::max(a, b) + Vector2(half);
    return {[=](Vector2 p) { return SegmentDistance(p, a, b) - half; },
            Rect::MinMax(low.x, low.y, high.x, high.y)};
}

Shape Star(Vector2 center, float outerRadius, float innerRadius, int points) {
    std::vector<Vector2> corners;
    // Half the angle between two tips, as outer and inner corners alternate. Five points give 36
    // degrees: a tip at 90, an inner corner at 126, the next tip at 162. The number of points must
    // be positive.
    const float step = 3.14159265f / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        const float angle = 1.5707963f + step * static_cast<float>(i);
        corners.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Intersect(Shape shape, Shape mask) {
    // A point is inside only where both distances are negative, which the larger one tells, so the
    // overlap of the bounds is enough.
    const Rect bounds = shape.bounds.Intersect(mask.bounds);
    return {[shape = std::move(shape.distance), mask = std::move(mask.distance)](Vector2 p) {
                return std::max(shape(p), mask(p));
            },
            bounds};
}

Shape Subtract(Shape shape, Shape cut) {
    // Negating the cut's distance swaps its inside and outside. Cutting never adds area, so the
    // shape's own bounds still hold.
    return {[shape = std::move(shape.distance), cut = std::move(cut.distance)](Vector2 p) {
                return std::max(shape(p), -cut(p));
            },
            shape.bounds};
}

Shape Outline(const Shape& shape, float width) {
    // Removes the shape shrunk by width, leaving a band that lies wholly inside the edge: width 3
    // keeps the points from 0 to 3 pixels deep.
    return Subtract(shape, Grow(shape, -width));
}

Shape Grow(Shape shape, float amount) {
    // A negative amount shrinks the shape but leaves its bounds as they were; they are then larger
    // than needed, which costs only some empty pixels.
    const Rect bounds = Grown(shape.bounds, std::max(amount, 0.0f));
    return {[distance = std::move(shape.distance), amount](Vector2 p) { return distance(p) - amount; },
            bounds};
}

}  // namespace Shapes

Color Rgb(std::uint32_t hex, float alpha) {
    // Red is in the highest of the three bytes: 0xFF8000 gives 1, 128 / 255 = 0.502 and 0. Bits
    // above the lower 24 are ignored.
    auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

Shade LinearGradient(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    const Vector2 along = to - from;
    // The squared length, held above zero so that equal end points do not divide by zero. From (0,
    // 0) to (0, 10), the point (7, 5) gives 50 / 100 = 0.5; its sideways offset does not matter.
    const float length = std::max(glm::dot(along, along), 1e-6f);
    return [=](Vector2 p) { return Color::Lerp(fromColor, toColor, glm::dot(p - from, along) / length); };
}

void Painter::Fill(const Shape& shape, const Color& color) {
    // Capturing by reference is enough, since the lambda is used only while this call runs.
    Fill(shape, [&color](Vector2) { return color; });
}

void Painter::Fill(const Shape& shape, const Shade& shade) {
    // One pixel beyond the bounds catches the soft edge.
    const Rect area = Grown(shape.bounds, 1.0f);
    // Limiting the range to the bitmap lets shapes hang over its edges; one lying wholly outside
    // gives an empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.XMin())));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.YMin())));
    const int x1 = std::min(_target.Width(), static_cast<int>(std::ceil(area.XMax())));
    const int y1 = std::min(_target.Height(), static_cast<int>(std::ceil(area.YMax())));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 center(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Spreads the edge over one pixel: a centre on the edge gets 0.5, one half a pixel
            // inside gets 1 and one half a pixel outside gets 0.
            const float coverage = std::clamp(0.5f - shape.distance(center), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color color = shade(center);
            // Coverage scales only the alpha, so the soft edge keeps the shade's full colour.
            color.a *= coverage;
            _target.Set(x, y, Over(color, _target.At(x, y)));
        }
    }
}

}  // namespace Content
