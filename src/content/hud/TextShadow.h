#pragma once

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/MeshModifier.h"

namespace Content::Hud {

/// A hard shadow under a text's glyphs, so a white number reads over a bright ground: the glyph
/// quads are copied, offset and darkened, and drawn first.
class TextShadow : public Engine::UI::BaseMeshEffect {
public:
    explicit TextShadow(Engine::Vector2 offset = {3.0f, -3.0f},
                        Engine::Color color = {0.0f, 0.0f, 0.0f, 0.75f});
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;

private:
    Engine::Vector2 _offset;
    Engine::Color _color;
};

}  // namespace Content::Hud
