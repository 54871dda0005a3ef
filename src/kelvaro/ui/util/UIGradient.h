#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Rect.h"

namespace Kelvaro::UI::Util {

/// Tints the graphic's mesh with a two-colour gradient from Color2 to Color1, in the direction
/// Angle degrees clockwise from up (0: bottom to top, 90: left to right). Pivot shifts the blend
/// towards Color1. On a text every glyph gets the whole gradient; on other graphics it spans the
/// rectangle, with the direction corrected for the rectangle's aspect.
class UIGradient : public Engine::UI::BaseMeshEffect {
public:
    /// Corners of a glyph quad in the unit square, in the text's vertex order.
    static constexpr std::array<Engine::Vector2, 4> VerticePositions = {
        Engine::Vector2(0.0f, 1.0f), Engine::Vector2(1.0f, 1.0f), Engine::Vector2(1.0f, 0.0f),
        Engine::Vector2(0.0f, 0.0f)};
    static constexpr Engine::UI::Rect RectNormal{0.0f, 0.0f, 1.0f, 1.0f};

    const Engine::Color& Color1() const { return color1; }
    void SetColor1(const Engine::Color& color);
    const Engine::Color& Color2() const { return color2; }
    void SetColor2(const Engine::Color& color);
    float Angle() const { return angle; }
    /// Stored modulo 360 (keeping the sign).
    void SetAngle(float degrees);
    float Pivot() const { return pivot; }
    /// Clamped to -1..1.
    void SetPivot(float value);
    /// Same as SetAngle.
    void Set(float degrees);
    void Set(const Engine::Color& first, const Engine::Color& second);
    /// Stores the angle as given (not reduced modulo 360).
    void Set(const Engine::Color& first, const Engine::Color& second, float degrees);

    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;

private:
    Engine::Color color1 = Engine::Color::White();
    Engine::Color color2 = Engine::Color::White();
    float angle = 0.0f;
    float pivot = 0.0f;
};

}  // namespace Kelvaro::UI::Util
