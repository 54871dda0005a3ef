/*
 * Turns the frame's canvases and overlay lines into batched triangles and draws them with one
 * shader in a single blended pass. Render drives each frame: Build fills the geometry and makes
 * the glyph atlas rasterise what it needs, UploadGlyphPages copies changed atlas rows to the GPU,
 * and Draw sends the buffers and issues one indexed call per non-empty batch. That order matters,
 * since building can dirty glyph pages that drawing then samples. Moves and tints travel in a
 * per-piece buffer texture, apart from the vertices.
 */
#include "backend/sdl_gl/GlUiRenderer.h"

#include <cmath>
#include <cstddef>

#include <epoxy/gl.h>

#include "engine/ui/CanvasUpdate.h"

namespace SdlGlBackend {

namespace {
// The piece number arrives as a float, so 0.5 is added before truncation; piece 3 reads texels 6
// and 7. Colour is multiplied by its alpha here: (1, 0.5, 0, 0.5) leaves as (0.5, 0.25, 0, 0.5),
// which matches the premultiplied sprite textures and the blend function set in Draw. Positions
// are pixels from the bottom left, and scale minus one maps 0..width to -1..1.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPiece;
uniform vec2 uScreenScale;
// Per piece, two texels: the move since the graphic was built and the texture slot; the tint.
uniform samplerBuffer uPieces;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
void main() {
    int piece = int(aPiece + 0.5);
    vec4 place = texelFetch(uPieces, 2 * piece);
    vec4 color = aColor * texelFetch(uPieces, 2 * piece + 1);
    vUv = aUv;
    vColor = vec4(color.rgb * color.a, color.a);
    vSlot = int(place.z + 0.5);
    gl_Position = vec4((aPosition + place.xy) * uScreenScale - 1.0, 0.0, 1.0);
}
)";

// Sampler arrays take only constant indices in GLSL 3.30, hence the chain.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
uniform sampler2D uTexture3;
out vec4 fragColor;
void main() {
    vec4 texel;
    if (vSlot == 0) texel = texture(uTexture0, vUv);
    else if (vSlot == 1) texel = texture(uTexture1, vUv);
    else if (vSlot == 2) texel = texture(uTexture2, vUv);
    else texel = texture(uTexture3, vUv);
    fragColor = texel * vColor;
}
)";
// A different count also needs new samplers and branches in the shader and new names in the
// constructor's sampler list.
static_assert(UiBatch::MaxTextures == 4, "the fragment shader samples four textures");
// The pieces' texture buffer sits on the unit after the batch's textures.
constexpr int PiecesUnit = UiBatch::MaxTextures;

// Scissor edges on whole pixels: a mask's edge at x.5 keeps the pixels whose centres it covers.
void Scissor(const Engine::UI::Rect& clip) {
    // Edges are rounded, not the width: 10.4 to 20.6 gives 10 to 21, 11 pixels, where rounding the
    // width of 10.2 would lose one.
    const auto x0 = static_cast<GLint>(std::lround(clip.XMin()));
    const auto y0 = static_cast<GLint>(std::lround(clip.YMin()));
    const auto x1 = static_cast<GLint>(std::lround(clip.XMax()));
    const auto y1 = static_cast<GLint>(std::lround(clip.YMax()));
    // glScissor rejects a negative size and would keep the previous box, so an inverted rectangle
    // becomes an empty one.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}
}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(std::shared_ptr<TtfFont> font, std::string& error) {
    std::unique_ptr<GlProgram> program = GlProgram::Build(VertexSource, FragmentSource, error);
    if (!program) return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<GlUiRenderer>(new GlUiRenderer(std::move(program), std::move(font)));
}

GlUiRenderer::GlUiRenderer(std::unique_ptr<GlProgram> program, std::shared_ptr<TtfFont> font)
    : _program(std::move(program)), _glyphs(std::move(font)) {
    // glUniform1i writes to the program in use. The sampler units are stored in the program, so
    // setting them once is enough.
    _program->Use();
    _screenScale = _program->UniformLocation("uScreenScale");
    const char* samplers[UiBatch::MaxTextures] = {"uTexture0", "uTexture1", "uTexture2", "uTexture3"};
    for (int unit = 0; unit < UiBatch::MaxTextures; ++unit)
        glUniform1i(_program->UniformLocation(samplers[unit]), unit);
    glUniform1i(_program->UniformLocation("uPieces"), PiecesUnit);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(3, _buffers);
    glGenTextures(1, &_piecesTexture);
    glBindBuffer(GL_TEXTURE_BUFFER, _buffers[2]);
    glBindTexture(GL_TEXTURE_BUFFER, _piecesTexture);
    // The texture refers to the buffer object, not to a copy of its contents, so later uploads to
    // that buffer show through it. Each texel is four floats.
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, _buffers[2]);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array records this index binding, and each attribute pointer below records the
    // vertex buffer bound at that moment; both must therefore be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, piece)));
    glBindVertexArray(0);
}

// Needs the GL context still current, as does the sprite texture cache destroyed after this body.
GlUiRenderer::~GlUiRenderer() {
    glDeleteTextures(static_cast<GLsizei>(_glyphPages.size()), _glyphPages.data());
    glDeleteTextures(1, &_piecesTexture);
    glDeleteBuffers(3, _buffers);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlUiRenderer::Render(const Engine::Vector2Int& size) {
    _lastFrame = {};
    // Glyphs of sizes no longer shown pile up; starting over costs a few frames of rasterising.
    if (_glyphs.PageCount() > MaxGlyphPages) {
        // Kept geometry holds texture coordinates into the old pages, so it must be forgotten
        // along with them. Four pages are tolerated; a fifth triggers this at the start of the
        // next frame, before anything is built.
        _glyphs.Clear();
        _geometry.ForgetKept();
    }
    Build();
    UploadGlyphPages();
    Draw(size);
    _textures.Sweep();
}

void GlUiRenderer::Build() {
    _geometry.Clear();
    for (const Engine::UI::Canvas* canvas : Engine::UI::CanvasUpdate::CanvasesInDrawOrder()) {
        ++_lastFrame.canvases;
        // Emptied per canvas so that no earlier canvas's items are added twice; the vector's
        // memory is reused.
        _items.clear();
        canvas->CollectDrawList(_items);
        for (const Engine::UI::CanvasDrawItem& item : _items)
            _geometry.Add(item);
    }
    // Added after the canvases, so these lines lie on top.
    for (const OverlayText& line : _overlay)
        _geometry.AddText(line.text, line.color, line.area, line.fontSize);
    _overlay.clear();
    _lastFrame.graphics = _geometry.GraphicCount();
    _lastFrame.builtGraphics = _geometry.BuiltCount();
    _lastFrame.vertices = _geometry.VertexCount();
}

void GlUiRenderer::UploadGlyphPages() {
    const int size = _glyphs.PageSize();
    // After Clear the atlas may have fewer pages than the GPU; the spare ones are reused.
    while (static_cast<int>(_glyphPages.size()) < _glyphs.PageCount())
        _glyphPages.push_back(GlTextureCache::Create(size, size, nullptr));
    for (int page = 0; page < _glyphs.PageCount(); ++page) {
        // Taking the range also resets it, so the rows must be uploaded now. GPU page and atlas
        // page share the same index.
        const auto [first, end] = _glyphs.TakeDirtyRows(page);
        GlTextureCache::UpdateRows(_glyphPages[static_cast<std::size_t>(page)], size, first, end,
                                   _glyphs.Page(page).Bytes().data());
    }
}

// Without a sprite the texture is a glyph page, which also serves plain shapes through the white
// block on page 0. UploadGlyphPages must have run, or the page may have no GL name yet.
unsigned GlUiRenderer::TextureName(const UiTexture& texture) {
    if (texture.sprite) return _textures.Get(texture.sprite);
    return _glyphPages[static_cast<std::size_t>(texture.glyphPage)];
}

void GlUiRenderer::Upload() {
    // The index buffer binding belongs to the bound vertex array, so this comes before the index
    // update.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    _lastFrame.uploadedBytes =
        _vertexStore.UpdateSpans(GL_ARRAY_BUFFER, _geometry.Arena(), _geometry.ChangedVertices());
    _lastFrame.uploadedBytes += _indexStore.Update(GL_ELEMENT_ARRAY_BUFFER, _geometry.Indices());
    glBindBuffer(GL_TEXTURE_BUFFER, _buffers[2]);
    _lastFrame.uploadedBytes += _pieceStore.Update(GL_TEXTURE_BUFFER, _geometry.Pieces());
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    glBindVertexArray(0);
}

void GlUiRenderer::Draw(const Engine::Vector2Int& size) {
    // Sent even when nothing shows: the arena's changes are not told twice.
    Upload();
    if (_geometry.Batches().empty()) return;
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    // The floor of 1 avoids dividing by zero for an empty drawable. At width 1920 the scale is
    // 2/1920, so x = 960 lands at 0, the centre.
    glUniform2f(_screenScale, 2.0f / static_cast<float>(std::max(size.x, 1)),
                2.0f / static_cast<float>(std::max(size.y, 1)));
    glBindVertexArray(_vertexArray);
    // Bound once for all batches, because the loop binds only the lower units.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(PiecesUnit));
    glBindTexture(GL_TEXTURE_BUFFER, _piecesTexture);
    for (const UiBatch& batch : _geometry.Batches()) {
        if (batch.indexCount == 0) continue;
        for (int unit = 0; unit < batch.textureCount; ++unit) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            // The unit number is the slot stored in the pieces. TextureName runs before the bind,
            // so a sprite uploaded on first use is ready, and this bind replaces whatever that
            // upload left on the unit.
            glBindTexture(GL_TEXTURE_2D, TextureName(batch.textures[static_cast<std::size_t>(unit)]));
        }
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            Scissor(batch.clip);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the index buffer: firstIndex 300 becomes 1200.
        // No base vertex is given, so indices count from the start of the vertex buffer.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++_lastFrame.drawCalls;
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    // A scissor or a closed depth mask left behind would also limit later glClear calls. Depth
    // testing and face culling stay off on return.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace SdlGlBackend
