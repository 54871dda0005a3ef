#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl_gl/GlBufferStore.h"
#include "backend/sdl_gl/GlProgram.h"
#include "backend/sdl_gl/GlTextureCache.h"
#include "backend/sdl_gl/GlyphAtlas.h"
#include "backend/sdl_gl/TtfFont.h"
#include "backend/sdl_gl/UiGeometry.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/Rect.h"

namespace SdlGlBackend {

/// A line of text drawn over the interface for one frame (the frame-rate readout).
struct OverlayText {
    std::string text;
    Engine::Color color;
    Engine::UI::Rect area;  // screen pixels, origin bottom-left; the text starts at its top-left
    float fontSize = 30.0f;
};

/// Draws the interface over the frame, after the 3-D pass: every canvas in drawing order, each
/// graphic's mesh through its matrix, its colour times the renderer tint and the inherited alpha,
/// its sprite's texture (white when it has none), clipped to its masks' rectangle, blended with
/// premultiplied alpha under an orthographic projection of the drawable (origin bottom-left).
/// Texts show the font's glyphs from a glyph atlas.
class GlUiRenderer {
public:
    /// Needs a current OpenGL 3.3 core context; `font` may be null (texts are then not drawn).
    /// Null, with `error` set, when the shaders fail.
    static std::unique_ptr<GlUiRenderer> Create(std::shared_ptr<TtfFont> font, std::string& error);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    /// Draws every canvas, then the overlay texts given since the last call, into a drawable of
    /// `size` pixels (which the window build keeps equal to Engine::UI::Screen's size).
    void Render(const Engine::Vector2Int& size);
    /// Queues text for the next Render only.
    void AddOverlay(OverlayText text) { _overlay.push_back(std::move(text)); }

    struct FrameStats {
        int canvases = 0;
        int graphics = 0;
        int builtGraphics = 0;  // whose triangles were built again
        int drawCalls = 0;
        int vertices = 0;
        long long uploadedBytes = 0;
    };
    const FrameStats& LastFrame() const { return _lastFrame; }
    const GlyphAtlas& Glyphs() const { return _glyphs; }

    /// Glyph pages kept before the atlas starts over.
    static constexpr int MaxGlyphPages = 4;

private:
    GlUiRenderer(std::unique_ptr<GlProgram> program, std::shared_ptr<TtfFont> font);
    void Build();
    void UploadGlyphPages();
    void Upload();
    void Draw(const Engine::Vector2Int& size);
    unsigned TextureName(const UiTexture& texture);

    std::unique_ptr<GlProgram> _program;
    int _screenScale = -1;
    GlyphAtlas _glyphs;
    UiGeometry _geometry{_glyphs};
    GlTextureCache _textures;
    std::vector<unsigned> _glyphPages;
    std::vector<Engine::UI::CanvasDrawItem> _items;
    std::vector<OverlayText> _overlay;
    unsigned _vertexArray = 0;
    unsigned _buffers[3] = {0, 0, 0};  // vertices, indices, pieces
    unsigned _piecesTexture = 0;       // the pieces' buffer as a texture
    GlBufferStore _vertexStore;
    GlBufferStore _indexStore;
    GlBufferStore _pieceStore;
    FrameStats _lastFrame;
};

}  // namespace SdlGlBackend
