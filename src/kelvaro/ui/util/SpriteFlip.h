#pragma once

#include "engine/MathTypes.h"
#include "engine/ui/MeshModifier.h"

namespace Kelvaro::UI::Util {

/// Mirrors the graphic's mesh across its rectangle's centre (Horizontal, Vertical) and, with
/// IsLay, first turns the picture a quarter turn counter-clockwise, stretched so that it still
/// fills the rectangle. A single mirror reverses the triangle order to keep the faces' winding.
class SpriteFlip : public Engine::UI::BaseMeshEffect {
public:
    static constexpr Engine::Vector2 Center{0.5f, 0.5f};
    /// +90 degrees about the view axis.
    static const Engine::Quaternion RotZ90;

    bool IsLay() const { return isLay; }
    /// Redraws only when the value changes (as do the other flag setters).
    void SetIsLay(bool lay);
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool mirror);
    bool Vertical() const { return vertical; }
    void SetVertical(bool mirror);
    /// Stores both mirrors and redraws.
    void Set(bool mirrorHorizontal, bool mirrorVertical);
    /// Stores every flag and redraws.
    void Set(bool mirrorHorizontal, bool mirrorVertical, bool lay);

    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;

private:
    void SetFlag(bool& flag, bool value);

    bool isLay = false;
    bool horizontal = false;
    bool vertical = false;
};

}  // namespace Kelvaro::UI::Util
