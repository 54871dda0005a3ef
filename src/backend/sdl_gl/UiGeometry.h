#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/sdl_gl/GlBufferStore.h"
#include "backend/sdl_gl/GlyphAtlas.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Texture.h"

namespace SdlGlBackend {

/// One vertex of the interface in screen pixels (origin bottom-left) as its graphic was built;
/// where the graphic is now, its tint and its texture come from its piece (UiPiece).
struct UiVertex {
    Engine::Vector2 position{0.0f};
    Engine::Vector2 uv{0.0f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // straight alpha, before the tint
    float piece = 0.0f;                                     // index into the pieces
};

/// What may change about a run of a graphic's triangles from frame to frame without touching
/// its vertices: how far the graphic moved since it was built, which of the batch's textures it
/// samples and its tint. Two vec4 texels of the pieces' texture buffer.
struct UiPiece {
    Engine::Vector2 offset{0.0f};
    float slot = 0.0f;
    float spare = 0.0f;
    Engine::Color tint = Engine::Color::White();
    bool operator==(const UiPiece&) const = default;
};
static_assert(sizeof(UiPiece) == 8 * sizeof(float), "a piece is two vec4 texels");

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

/// One graphic's triangles in screen pixels as built, kept between frames: runs of one texture
/// each, in drawing order, the vertices' colours before the graphic's tint.
struct GraphicGeometry {
    struct Run {
        UiTexture texture;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<UiVertex> vertices;      // pieces unset: the arena's block gives them
    std::vector<std::uint32_t> indices;  // into vertices
    std::vector<Run> runs;

    void Clear();
    /// Every vertex clear: drawn, it would change no pixel.
    bool Invisible() const;
};

/// The interface of one frame as screen-space triangles, in drawing order, cut into batches.
/// Image meshes keep their texture coordinates (into the sprite's texture); untextured graphics
/// sample the atlas's white block; each quad of a text becomes its glyph's picture, placed by the
/// real font's metrics inside the character's box (quad i shows glyph i modulo the glyph count,
/// so effects that copy a text's quads draw the same characters). No GL here.
///
/// Each graphic's triangles are kept from frame to frame in a block of one vertex arena and built
/// again only when its mesh changed (Graphic::MeshVersion), its sprite or the shape of its matrix
/// did; a move or a new tint changes only its pieces, so the arena changes only where a graphic
/// was built. The frame itself is the indices into the arena, in drawing order. Graphics not drawn
/// in a frame are forgotten, and the arena is packed again once most of it is left over.
class UiGeometry {
public:
    explicit UiGeometry(GlyphAtlas& glyphs) : _glyphs(glyphs) {}

    /// Starts a frame.
    void Clear();
    /// Drops every kept graphic (after the glyph atlas started over, their glyphs are stale).
    void ForgetKept();
    /// Appends one graphic of a canvas draw list.
    void Add(const Engine::UI::CanvasDrawItem& item);
    /// Appends plain text laid out in `area` (screen pixels) from its upper-left corner.
    void AddText(std::string_view text, const Engine::Color& color, const Engine::UI::Rect& area,
                 float fontSize);

    /// Every kept graphic's vertices, and the spans of them built since the last Clear.
    const std::vector<UiVertex>& Arena() const { return _arena; }
    const std::vector<ElementSpan>& ChangedVertices() const { return _changed; }
    const std::vector<UiPiece>& Pieces() const { return _pieces; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }
    int GraphicCount() const { return _graphics; }
    /// Graphics of this frame whose triangles had to be built.
    int BuiltCount() const { return _built; }
    /// Vertices of the graphics drawn this frame.
    int VertexCount() const { return _vertexCount; }

private:
    struct Corner {
        Engine::Vector2 position;
        Engine::Color color;
    };
    struct Clip {
        bool clipped = false;
        Engine::UI::Rect rect;
    };
    // Where a kept graphic lives in the arena and in the pieces.
    struct Block {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCapacity = 0;
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCapacity = 0;
    };
    struct Kept {
        GraphicGeometry geometry;
        Block block;
        Engine::Vector2 builtAt{0.0f};  // the matrix's translation when it was built
        std::uint64_t meshVersion = 0;
        const Engine::UI::Sprite* sprite = nullptr;
        Engine::Matrix4x4 localToWorld{1.0f};
        std::uint64_t frame = 0;  // last drawn
    };
    // Builds the graphic's triangles into `out`.
    void Build(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out);
    // Text quads: top-left, top-right, bottom-right, bottom-left; colours before the tint.
    void AddGlyph(const std::array<Corner, 4>& quad, const Engine::UI::LaidGlyph& glyph,
                  GraphicGeometry& out);
    void AddMesh(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out);
    void AddText(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out);
    // Copies a freshly built graphic into its block, a new one when it outgrew the old.
    void Store(Kept& kept);
    // Copies the graphic's vertices into its block and marks them to be sent.
    void Place(Kept& kept);
    // Packs every kept graphic into a fresh arena when most of the old one is left over.
    void PackWhenSparse();
    // Appends a graphic's indices to the frame under the current clip, its pieces set to where
    // it is drawn and how it is tinted.
    void Append(const Kept& kept, const Engine::Vector2& at, const Engine::Color& tint);
    // The slot of `texture` in the open batch, opening a new batch when it is full or clipped
    // differently.
    float Slot(const UiTexture& texture);

    GlyphAtlas& _glyphs;
    std::vector<UiVertex> _arena;
    std::vector<ElementSpan> _changed;
    std::vector<UiPiece> _pieces;
    std::uint32_t _keptVertices = 0;  // the capacity of the kept blocks, the rest left over
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
    std::unordered_map<int, Kept> _kept;  // by the graphic's instance id, which no other object reuses
    Clip _clip;
    int _graphics = 0;
    int _built = 0;
    int _vertexCount = 0;
    int _overlayTexts = 0;
    std::uint64_t _frame = 0;
};

}  // namespace SdlGlBackend
