/*
 * Multiplies each vertex colour by a blend of two colours picked by where the vertex lies along
 * the gradient. The setters store values and ask for a redraw; ModifyMesh then builds a direction
 * from the angle, and a GradientFrame turns each position into a blend factor.
 */
#include "kelvaro/ui/util/UIGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace Kelvaro::UI::Util {

using Engine::Color;
using Engine::Vector2;

namespace {

// Where a position lies along the gradient: 0 at one edge of `rect`, 1 at the other.
class GradientFrame {
public:
    GradientFrame(const Engine::UI::Rect& rect, const Vector2& direction)
        : _center(rect.Center()), _size(rect.Size()), _direction(direction) {}

    float At(const Vector2& position) const {
        const Vector2 local = (position - _center) / _size;
        // The direction is (cos, sin) of an angle measured from up, so its x weighs the vertical
        // offset and its y the horizontal one. At angle 0 the bottom edge gives -0.5 + 0.5 = 0 and
        // the top edge 1; the centre is 0.5 at every angle.
        return _direction.y * local.x + _direction.x * local.y + 0.5f;
    }

private:
    Vector2 _center;
    Vector2 _size;
    Vector2 _direction;
};

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void UIGradient::SetColor1(const Color& color) {
    color1 = color;
    RedrawGraphic();
}

void UIGradient::SetColor2(const Color& color) {
    color2 = color;
    RedrawGraphic();
}

void UIGradient::SetAngle(float degrees) {
    angle = std::fmod(degrees, 360.0f);
    RedrawGraphic();
}

void UIGradient::SetPivot(float value) {
    pivot = std::clamp(value, -1.0f, 1.0f);
    RedrawGraphic();
}

void UIGradient::Set(float degrees) {
    SetAngle(degrees);
}

void UIGradient::Set(const Color& first, const Color& second) {
    color1 = first;
    color2 = second;
    RedrawGraphic();
}

void UIGradient::Set(const Color& first, const Color& second, float degrees) {
    color1 = first;
    color2 = second;
    angle = degrees;
    RedrawGraphic();
}

void UIGradient::ModifyMesh(Engine::UI::VertexHelper& mesh) {
    if (!IsActive()) return;
    const float radians = angle * Engine::Deg2Rad;
    Vector2 direction(std::cos(radians), std::sin(radians));
    auto& vertices = mesh.Vertices();
    const auto tint = [&](Engine::UI::UIVertex& vertex, const GradientFrame& frame, const Vector2& position) {
        // Factor 0 stands for color2 and 1 for color1; a pivot of 0.25 moves the centre from 0.5
        // to 0.75. Multiplying keeps the vertex's own tint and alpha, so a white vertex takes the
        // blend unchanged.
        vertex.color = Multiply(vertex.color, Color::Lerp(color2, color1, frame.At(position) + pivot));
    };
    if (dynamic_cast<const Engine::UI::Text*>(GetGraphic()) != nullptr) {
        const GradientFrame frame(RectNormal, direction);
        // Relies on four vertices per glyph in the order of VerticePositions; an extra or missing
        // vertex would shift the corners of all later glyphs.
        for (std::size_t i = 0; i < vertices.size(); ++i)
            tint(vertices[i], frame, VerticePositions[i % 4]);
        return;
    }
    const Engine::UI::RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) return;
    const Engine::UI::Rect& rect = rectTransform->GetRect();
    // Also keeps the divisions by the size, here and in GradientFrame, away from zero.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;  // nothing visible to tint
    // Without the aspect correction a diagonal would not run corner to corner on a wide rectangle.
    direction = glm::normalize(Vector2(direction.x * rect.height / rect.width, direction.y));
    const GradientFrame frame(rect, direction);
    for (Engine::UI::UIVertex& vertex : vertices)
        tint(vertex, frame, Vector2(vertex.position));
}

}  // namespace Kelvaro::UI::Util
