#include "content/hud/TextShadow.h"

#include <cstdint>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace Content::Hud {

TextShadow::TextShadow(Engine::Vector2 offset, Engine::Color color) : _offset(offset), _color(color) {}

// The copies go first, in the order of the glyphs, so the renderer's i-th quad modulo the glyph
// count still names the right character for both copies.
void TextShadow::ModifyMesh(Engine::UI::VertexHelper& mesh) {
    std::vector<Engine::UI::UIVertex>& vertices = mesh.Vertices();
    std::vector<std::uint32_t>& indices = mesh.Indices();
    const std::size_t count = vertices.size();
    const std::size_t indexCount = indices.size();
    vertices.resize(count * 2);
    indices.resize(indexCount * 2);
    for (std::size_t i = count; i-- > 0;) {
        vertices[count + i] = vertices[i];
        Engine::UI::UIVertex& shadow = vertices[i];
        shadow.position.x += _offset.x;
        shadow.position.y += _offset.y;
        shadow.color = {_color.r, _color.g, _color.b, _color.a * shadow.color.a};
    }
    const auto shift = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices[indexCount + i] = indices[i] + shift;
}

}  // namespace Content::Hud
