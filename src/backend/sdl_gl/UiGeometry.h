#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "backend/sdl_gl/GlyphAtlas.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Texture.h"

namespace SdlGlBackend {

/// One vertex of the interface in screen pixels (origin bottom-left).
struct UiVertex {
    Engine::Vector2 position{0.0f};
    Engine::Vector2 uv{0.0f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // straight alpha
    float slot = 0.0f;                                      // which of the batch's textures
};

/// A texture a batch samples: a sprite texture, or a page of the glyph atlas.
struct UiTexture {
    std::shared_ptr<const Engine::UI::Texture> sprite;
    int glyphPage = -1;
    bool operator==(const UiTexture& other) const {
        return sprite == other.sprite && glyphPage == other.glyphPage;
    }
};

/// A run of triangles drawn in one call: up to MaxTextures textures, one clip rectangle.
struct UiBatch {
    static constexpr int MaxTextures = 4;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::array<UiTexture, MaxTextures> textures;
    int textureCount = 0;
    bool clipped = false;
    Engine::UI::Rect clip;  // screen pixels
};

/// The interface of one frame as screen-space triangles, in drawing order, cut into batches.
/// Image meshes keep their texture coordinates (into the sprite's texture); untextured graphics
/// sample the atlas's white block; each quad of a text becomes its glyph's picture, placed by the
/// real font's metrics inside the character's box (quad i shows glyph i modulo the glyph count,
/// so effects that copy a text's quads draw the same characters). No GL here.
class UiGeometry {
public:
    explicit UiGeometry(GlyphAtlas& glyphs) : _glyphs(glyphs) {}

    void Clear();
    /// Appends one graphic of a canvas draw list.
    void Add(const Engine::UI::CanvasDrawItem& item);
    /// Appends plain text laid out in `area` (screen pixels) from its upper-left corner.
    void AddText(std::string_view text, const Engine::Color& color, const Engine::UI::Rect& area,
                 float fontSize);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }
    int GraphicCount() const { return _graphics; }

private:
    struct Corner {
        Engine::Vector2 position;
        Engine::Color color;
    };
    struct Clip {
        bool clipped = false;
        Engine::UI::Rect rect;
    };
    // Text quads: top-left, top-right, bottom-right, bottom-left.
    void AddGlyph(const std::array<Corner, 4>& quad, const Engine::UI::LaidGlyph& glyph);
    void AddMesh(const Engine::UI::CanvasDrawItem& item, const Engine::Color& tint);
    void AddText(const Engine::UI::CanvasDrawItem& item, const Engine::Color& tint);
    /// The slot of `texture` in the open batch, opening a new batch when it is full or clipped
    /// differently.
    float Slot(const UiTexture& texture);
    void Push(Engine::Vector2 position, Engine::Vector2 uv, const Engine::Color& color, float slot);

    GlyphAtlas& _glyphs;
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
    Clip _clip;
    int _graphics = 0;
};

}  // namespace SdlGlBackend
