#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/sdl_gl/GlyphAtlas.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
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

/// One graphic's triangles in screen pixels, kept between frames: runs of one texture each, in
/// drawing order. The colours before the graphic's tint are kept too, so a fade recolours the
/// vertices without laying anything out again.
struct GraphicGeometry {
    struct Run {
        UiTexture texture;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<UiVertex> vertices;      // slots unset: the frame's batches give them
    std::vector<Engine::Color> colours;  // each vertex's colour before the tint
    std::vector<std::uint32_t> indices;  // into vertices
    std::vector<Run> runs;
    Engine::Color tint = Engine::Color::White();

    void Clear();
    void Recolour(const Engine::Color& newTint);
    void Shift(Engine::Vector2 by);
};

/// The interface of one frame as screen-space triangles, in drawing order, cut into batches.
/// Image meshes keep their texture coordinates (into the sprite's texture); untextured graphics
/// sample the atlas's white block; each quad of a text becomes its glyph's picture, placed by the
/// real font's metrics inside the character's box (quad i shows glyph i modulo the glyph count,
/// so effects that copy a text's quads draw the same characters). No GL here.
///
/// Each graphic's triangles are kept from frame to frame and built again only when its mesh
/// changed (Graphic::MeshVersion), its sprite or the shape of its matrix did; a moved graphic is
/// shifted and a recoloured or faded one recoloured. Graphics not drawn in a frame are forgotten.
class UiGeometry {
public:
    explicit UiGeometry(GlyphAtlas& glyphs) : _glyphs(glyphs) {}

    /// Starts a frame.
    void Clear();
    /// Drops every kept graphic (after the glyph atlas started over, their glyphs are stale).
    void ForgetKept() { _kept.clear(); }
    /// Appends one graphic of a canvas draw list.
    void Add(const Engine::UI::CanvasDrawItem& item);
    /// Appends plain text laid out in `area` (screen pixels) from its upper-left corner.
    void AddText(std::string_view text, const Engine::Color& color, const Engine::UI::Rect& area,
                 float fontSize);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }
    int GraphicCount() const { return _graphics; }
    /// Graphics of this frame whose triangles had to be built.
    int BuiltCount() const { return _built; }

private:
    struct Corner {
        Engine::Vector2 position;
        Engine::Color color;
    };
    struct Clip {
        bool clipped = false;
        Engine::UI::Rect rect;
    };
    struct Kept {
        GraphicGeometry geometry;
        std::uint64_t meshVersion = 0;
        const Engine::UI::Sprite* sprite = nullptr;
        Engine::Matrix4x4 localToWorld{1.0f};
        std::uint64_t frame = 0;  // last drawn
    };
    // Builds the graphic's triangles into `out`, tinted.
    void Build(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out);
    // Text quads: top-left, top-right, bottom-right, bottom-left; colours before the tint.
    void AddGlyph(const std::array<Corner, 4>& quad, const Engine::UI::LaidGlyph& glyph,
                  GraphicGeometry& out);
    void AddMesh(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out);
    void AddText(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out);
    /// Appends a graphic's triangles to the frame under the current clip.
    void Append(const GraphicGeometry& geometry);
    /// The slot of `texture` in the open batch, opening a new batch when it is full or clipped
    /// differently.
    float Slot(const UiTexture& texture);

    GlyphAtlas& _glyphs;
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
    std::unordered_map<int, Kept> _kept;  // by the graphic's instance id, which no other object reuses
    GraphicGeometry _scratch;             // the overlay texts, built every frame
    Clip _clip;
    int _graphics = 0;
    int _built = 0;
    std::uint64_t _frame = 0;
};

}  // namespace SdlGlBackend
