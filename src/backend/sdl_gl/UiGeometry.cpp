/*
 * Turns canvas graphics and overlay texts into vertices, indices and batches for one frame,
 * reusing what earlier frames built. Each graphic keeps its geometry and a block in a shared
 * vertex arena; it is rebuilt only when its mesh, sprite, turn or scale changes. Movement, tint
 * and texture slot live in small per-run pieces that are rewritten whenever the graphic is drawn,
 * so a moving or fading graphic leaves its vertices alone. Clear begins a frame, then the Add and
 * AddText calls append in drawing order, and _changed collects the arena ranges written on the
 * way.
 */
#include "backend/sdl_gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace SdlGlBackend {

using Engine::Color;
using Engine::Vector2;

namespace {
// Rounds to the nearest step, so 0.5 gives 127.5 and then 128; values outside 0 to 1 are clamped
// first.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Takes x and y without dividing by w, so the matrix has to be affine.
Vector2 ToScreen(const Engine::Matrix4x4& matrix, const Engine::Vector3& position) {
    return Vector2(matrix * Engine::Vector4(position, 1.0f));
}

// Linear parts equal: the graphic moved without turning or scaling.
bool SameShape(const Engine::Matrix4x4& a, const Engine::Matrix4x4& b) {
    // Column 3, the translation, is left out on purpose. The comparison is exact, so even a tiny
    // turn or scale counts as a change.
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

std::array<std::uint8_t, 4> ToBytes(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Appends a vertex; a new run starts where the texture changes.
void Push(GraphicGeometry& out, const UiTexture& texture, Vector2 position, Vector2 uv, const Color& colour) {
    // A run records where its vertices and indices begin, so the indices of a shape must be pushed
    // after its vertices and before the next texture. Glyphs on pages 0, 0, 1 make two runs:
    // vertices 0 to 7 with indices 0 to 11, then vertices 8 to 11 with indices 12 to 17.
    const auto index = static_cast<std::uint32_t>(out.vertices.size());
    if (out.runs.empty() || !(out.runs.back().texture == texture))
        out.runs.push_back({texture, index, 0, static_cast<std::uint32_t>(out.indices.size()), 0});
    ++out.runs.back().vertexCount;
    out.vertices.push_back(UiVertex{position, uv, ToBytes(colour), 0.0f});
}

void PushIndex(GraphicGeometry& out, std::uint32_t index) {
    out.indices.push_back(index);
    ++out.runs.back().indexCount;
}

// Room for a text that grows by a few characters without a new block.
std::uint32_t WithSlack(std::size_t count) {
    // A text of 10 glyphs has 40 vertices and gets room for 40 + 10 + 4 = 54, enough for 13
    // glyphs.
    return static_cast<std::uint32_t>(count + count / 4 + 4);
}

// Below this many vertices the left-over part of the arena is not worth packing.
constexpr std::size_t PackFrom = 4096;
}  // namespace

void GraphicGeometry::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

// True for empty geometry too. It looks at the rounded byte, so an alpha that rounds to 0 counts
// as clear.
bool GraphicGeometry::Invisible() const {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const UiVertex& vertex) { return vertex.color[3] == 0; });
}

void UiGeometry::Clear() {
    _indices.clear();
    _batches.clear();
    _changed.clear();
    _clip = {};
    _graphics = 0;
    _built = 0;
    _vertexCount = 0;
    _overlayTexts = 0;
    // What was not drawn last frame is gone or hidden; keeping it would only grow the arena.
    for (auto it = _kept.begin(); it != _kept.end();) {
        // An entry last drawn in frame 7 is dropped by the Clear that finds _frame at 9, so
        // missing a single frame does not cost a rebuild.
        if (it->second.frame + 1 < _frame) {
            _keptVertices -= it->second.block.vertexCapacity;
            it = _kept.erase(it);
        } else {
            ++it;
        }
    }
    // Has to follow the removals, which lower _keptVertices, and the clearing of _changed, which
    // would otherwise lose the range that packing reports.
    PackWhenSparse();
    ++_frame;
}

// Kept vertices carry the atlas pages and uvs of the time they were built, so they must be dropped
// when those no longer hold. Indices already made for the current frame still refer to the old
// arena and cannot be used with the new one.
void UiGeometry::ForgetKept() {
    _kept.clear();
    _arena.clear();
    _pieces.clear();
    _changed.clear();
    _keptVertices = 0;
}

void UiGeometry::Add(const Engine::UI::CanvasDrawItem& item) {
    const Engine::UI::Graphic& graphic = *item.graphic;
    Color tint = graphic.RendererColor();
    tint.a *= item.alpha;
    const bool hiddenByClip = item.clipped && (item.clipRect.width <= 0.0f || item.clipRect.height <= 0.0f);
    // Skipped graphics do not refresh their kept entry, so one that stays hidden is eventually
    // removed by Clear.
    if (graphic.Mesh().CurrentIndexCount() == 0 || tint.a <= 0.0f || hiddenByClip) return;
    ++_graphics;
    _clip = {item.clipped, item.clipRect};
    const auto [found, fresh] = _kept.try_emplace(graphic.GetInstanceID());
    Kept& kept = found->second;
    kept.frame = _frame;
    const Vector2 at(item.localToWorld[3]);
    // A new position alone does not count as a change. Vertices hold the screen positions of the
    // build, and Append adds the distance moved since: built at (100, 200) and now at (100, 180),
    // the offset is (0, -20).
    const bool same = !fresh && kept.meshVersion == graphic.MeshVersion() &&
                      kept.sprite == graphic.MainSprite() && SameShape(kept.localToWorld, item.localToWorld);
    if (!same) {
        ++_built;
        kept.meshVersion = graphic.MeshVersion();
        kept.sprite = graphic.MainSprite();
        kept.geometry.Clear();
        Build(item, kept.geometry);
        kept.builtAt = at;
        Store(kept);
    }
    // When nothing was rebuilt only the translation can differ here; builtAt must keep the
    // position of the build, or the offset would be lost.
    kept.localToWorld = item.localToWorld;
    Append(kept, at, tint);
}

void UiGeometry::Store(Kept& kept) {
    const GraphicGeometry& geometry = kept.geometry;
    Block& block = kept.block;
    // Geometry that fits is written over the old block. Otherwise a new block is taken at the
    // arena's end and the old one stays behind as a hole until PackWhenSparse closes it.
    if (geometry.vertices.size() > block.vertexCapacity || geometry.runs.size() > block.pieceCapacity) {
        // The old capacity is taken off before it is overwritten, so that _keptVertices remains
        // the sum of the capacities of the kept blocks.
        _keptVertices -= block.vertexCapacity;
        block.vertexCapacity = WithSlack(geometry.vertices.size());
        block.firstVertex = static_cast<std::uint32_t>(_arena.size());
        _arena.resize(_arena.size() + block.vertexCapacity);
        block.pieceCapacity = static_cast<std::uint32_t>(geometry.runs.size() + 1);
        block.firstPiece = static_cast<std::uint32_t>(_pieces.size());
        _pieces.resize(_pieces.size() + block.pieceCapacity);
        _keptVertices += block.vertexCapacity;
    }
    Place(kept);
}

void UiGeometry::Place(Kept& kept) {
    const GraphicGeometry& geometry = kept.geometry;
    const Block& block = kept.block;
    for (std::size_t run = 0; run < geometry.runs.size(); ++run) {
        const GraphicGeometry::Run& r = geometry.runs[run];
        // Ties each vertex to its run's piece. The index is stored as a float, which is exact up
        // to 16777216.
        const auto piece = static_cast<float>(block.firstPiece + run);
        for (std::uint32_t i = 0; i < r.vertexCount; ++i) {
            UiVertex& vertex = _arena[block.firstVertex + r.firstVertex + i];
            vertex = geometry.vertices[r.firstVertex + i];
            vertex.piece = piece;
        }
    }
    const auto count = static_cast<std::uint32_t>(geometry.vertices.size());
    if (count == 0) return;
    // Joins the range to the previous one only if the block starts exactly where that one ended.
    // Unused room in between keeps them apart: 40 vertices in a block of 54 starting at 0 end at
    // 40, while the next block starts at 54.
    if (!_changed.empty() && _changed.back().first + _changed.back().count == block.firstVertex)
        _changed.back().count += count;
    else
        _changed.push_back({block.firstVertex, count});
}

void UiGeometry::PackWhenSparse() {
    // Packs once at least half of the arena is holes: 10000 vertices with 4000 kept are packed,
    // with 6000 kept they are not.
    if (_arena.size() < PackFrom || _arena.size() < 2 * static_cast<std::size_t>(_keptVertices)) return;
    std::uint32_t vertices = 0;
    std::uint32_t pieces = 0;
    for (auto& [id, kept] : _kept) {
        kept.block.firstVertex = vertices;
        kept.block.firstPiece = pieces;
        vertices += kept.block.vertexCapacity;
        pieces += kept.block.pieceCapacity;
    }
    // The arena can be wiped because Place copies the vertices back from each entry's own
    // geometry. Pieces come back empty and are filled when Append draws the graphic.
    _arena.assign(vertices, UiVertex{});
    _pieces.assign(pieces, UiPiece{});
    for (auto& [id, kept] : _kept)
        Place(kept);
    // Every vertex may have moved, so one range over the whole arena replaces those Place has just
    // added.
    _changed.assign(1, {0, vertices});
}

void UiGeometry::Append(const Kept& kept, const Vector2& at, const Color& tint) {
    const GraphicGeometry& geometry = kept.geometry;
    // Premultiplied blending adds nothing where the alpha is zero: a clear graphic (a touch area,
    // an open curtain) would cost the rasteriser a pass over its pixels for no change.
    if (geometry.Invisible()) return;
    _vertexCount += static_cast<int>(geometry.vertices.size());
    const Vector2 offset = at - kept.builtAt;
    for (std::size_t run = 0; run < geometry.runs.size(); ++run) {
        const GraphicGeometry::Run& r = geometry.runs[run];
        // Slot must come before the indices are appended: it may open a batch, whose firstIndex is
        // the current end of _indices.
        const float slot = Slot(r.texture);
        _pieces[kept.block.firstPiece + run] = {offset, slot, 0.0f, tint};
        // Kept indices count from the graphic's own first vertex; adding the block's start makes
        // them arena indices, which may differ after packing.
        for (std::uint32_t i = 0; i < r.indexCount; ++i)
            _indices.push_back(kept.block.firstVertex + geometry.indices[r.firstIndex + i]);
        _batches.back().indexCount = static_cast<std::uint32_t>(_indices.size()) - _batches.back().firstIndex;
    }
}

// Text is built glyph by glyph from the atlas, because its mesh holds only the layout boxes and
// not the ink.
void UiGeometry::Build(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out) {
    if (dynamic_cast<const Engine::UI::Text*>(item.graphic) != nullptr)
        AddText(item, out);
    else
        AddMesh(item, out);
}

void UiGeometry::AddText(std::string_view text, const Color& color, const Engine::UI::Rect& area,
                         float fontSize) {
    const Engine::UI::ParsedText parsed =
        Engine::UI::RichText::Parse(text, Engine::UI::RichText::Markup::Literal, {.size = fontSize});
    Engine::UI::TextLayout::Options options;
    options.baseSize = fontSize;
    options.area = area;
    const Engine::UI::TextLayout layout =
        Engine::UI::TextLayout::Build(parsed.characters, Engine::UI::TextMetrics::Current(), options);
    _clip = {};
    // Overlay lines are built every frame, each into the block its place in the frame keeps;
    // their keys are below every instance id.
    Kept& kept = _kept[-1 - _overlayTexts++];
    // _overlayTexts restarts at 0 in Clear, so the first overlay text of each frame reuses key -1,
    // the second -2, and so on.
    kept.frame = _frame;
    kept.geometry.Clear();
    for (const Engine::UI::LaidGlyph& glyph : layout.Glyphs()) {
        const Engine::UI::Rect& box = glyph.box;
        AddGlyph({Corner{{box.XMin(), box.YMax()}, color}, Corner{{box.XMax(), box.YMax()}, color},
                  Corner{{box.XMax(), box.YMin()}, color}, Corner{{box.XMin(), box.YMin()}, color}},
                 glyph, kept.geometry);
    }
    Store(kept);
    // Passing builtAt as the position makes the offset zero, as the glyphs are already at their
    // final place. The tint is white because the colour is in the vertices.
    Append(kept, kept.builtAt, Color::White());
}

void UiGeometry::AddMesh(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out) {
    const Engine::UI::VertexHelper& mesh = item.graphic->Mesh();
    const Engine::UI::Sprite* sprite = item.graphic->MainSprite();
    const bool textured = sprite != nullptr && sprite->texture != nullptr;
    // Without a texture the mesh uses atlas page 0 at its white point, the same texture value as
    // glyphs on that page, so both can share a batch slot.
    const UiTexture texture = textured ? UiTexture{sprite->texture} : UiTexture{nullptr, 0};
    const Vector2 white = _glyphs.WhiteUv();
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const Engine::UI::UIVertex& vertex : mesh.Vertices())
        Push(out, texture, ToScreen(item.localToWorld, vertex.position), textured ? vertex.uv : white,
             vertex.color);
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    const auto count = static_cast<std::uint32_t>(mesh.Vertices().size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Skips triangles that point past the vertices. For a mesh without vertices this skips all
        // of them, so PushIndex never runs without an open run.
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        for (std::size_t corner = 0; corner < 3; ++corner)
            PushIndex(out, base + indices[i + corner]);
    }
}

void UiGeometry::AddText(const Engine::UI::CanvasDrawItem& item, GraphicGeometry& out) {
    const auto& text = static_cast<const Engine::UI::Text&>(*item.graphic);
    const std::vector<Engine::UI::LaidGlyph>& glyphs = text.Glyphs();
    const std::vector<Engine::UI::UIVertex>& vertices = text.Mesh().Vertices();
    if (glyphs.empty()) return;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        std::array<Corner, 4> corners;
        for (std::size_t k = 0; k < 4; ++k) {
            const Engine::UI::UIVertex& vertex = vertices[quad + k];
            corners[k] = {ToScreen(item.localToWorld, vertex.position), vertex.color};
        }
        // The mesh may hold the text several times over, so quads wrap around the glyph list: with
        // 5 glyphs and 10 quads, quad 7 is glyph 2. This relies on whole copies in the same order.
        AddGlyph(corners, glyphs[(quad / 4) % glyphs.size()], out);
    }
}

void UiGeometry::AddGlyph(const std::array<Corner, 4>& quad, const Engine::UI::LaidGlyph& glyph,
                          GraphicGeometry& out) {
    const Corner& topLeft = quad[0];
    const Corner& topRight = quad[1];
    const Corner& bottomRight = quad[2];
    const Corner& bottomLeft = quad[3];
    const Vector2 up = topLeft.position - bottomLeft.position;
    const float height = glm::length(up);  // the em on the screen
    if (height < 0.5f) return;
    const Vector2 upUnit = up / height;
    const Vector2 across = bottomRight.position - bottomLeft.position;
    const float width = glm::length(across);
    // A quad with no width still needs a direction, so up is turned a quarter clockwise: (0, 1)
    // gives (1, 0).
    const Vector2 acrossUnit = width > 1e-4f ? across / width : Vector2(upUnit.y, -upUnit.x);
    // A quad stretched sideways (by the canvas or an effect) stretches its glyph with it.
    const float boxAspect = glyph.box.height > 0.0f ? glyph.box.width / glyph.box.height : 0.0f;
    // A box of 12 by 24 has aspect 0.5; drawn 30 wide and 24 high, its em is 60 across against 24
    // up, a stretch of 2.5.
    const float emAcross = boxAspect > 1e-4f && width > 1e-4f ? width / boxAspect : height;

    // The atlas holds whole pixel sizes, and scaleUp makes up the rest: a height of 20.4 uses size
    // 20 scaled by 1.02. Heights above MaxPixelSize are enlarged the same way.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(height)), 1, GlyphAtlas::MaxPixelSize);
    const AtlasGlyph& atlas =
        _glyphs.Find({glyph.style.character, pixelSize, GlyphStyle{glyph.style.bold, glyph.style.italic}});
    if (atlas.page < 0) return;
    const TtfFont::LineMetrics& lines = _glyphs.Lines(pixelSize);
    const float scaleUp = height / static_cast<float>(pixelSize);
    const float scaleAcross = emAcross / static_cast<float>(pixelSize);
    // The font's ascent-to-descent band is centred on the box, as the layout centres the box in
    // its line.
    const float baseline = height * 0.5f - static_cast<float>(lines.ascent - lines.descent) * 0.5f * scaleUp;
    const Vector2 origin = bottomLeft.position + upUnit * baseline;
    auto place = [&](float x, float y) {
        return origin + acrossUnit * (x * scaleAcross) + upUnit * (y * scaleUp);
    };
    // Corner colours spread over the box as they would over the quad.
    auto shade = [&](Vector2 at) {
        // Clamped because ink may reach outside the box, where the colours would otherwise be
        // extrapolated.
        const float u = width > 1e-4f
                            ? std::clamp(glm::dot(at - bottomLeft.position, acrossUnit) / width, 0.0f, 1.0f)
                            : 0.0f;
        const float v = std::clamp(glm::dot(at - bottomLeft.position, upUnit) / height, 0.0f, 1.0f);
        return Color::Lerp(Color::Lerp(bottomLeft.color, bottomRight.color, u),
                           Color::Lerp(topLeft.color, topRight.color, u), v);
    };
    const UiTexture texture{nullptr, atlas.page};
    const Engine::UI::Rect& ink = atlas.ink;
    // These corners run from bottom left counterclockwise, unlike `quad`, which starts at the top
    // left; the uvs and the index pattern below follow this order.
    const Vector2 corners[4] = {place(ink.XMin(), ink.YMin()), place(ink.XMax(), ink.YMin()),
                                place(ink.XMax(), ink.YMax()), place(ink.XMin(), ink.YMax())};
    const Vector2 uvs[4] = {{atlas.uv.x, atlas.uv.y},
                            {atlas.uv.z, atlas.uv.y},
                            {atlas.uv.z, atlas.uv.w},
                            {atlas.uv.x, atlas.uv.w}};
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (int k = 0; k < 4; ++k)
        Push(out, texture, corners[k], uvs[k], shade(corners[k]));
    for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u})
        PushIndex(out, base + corner);
}

// Only the last batch is considered, because adding to an earlier one would draw this graphic
// beneath those added in between. A different clip or a full texture list opens a new batch, where
// the texture takes slot 0.
float UiGeometry::Slot(const UiTexture& texture) {
    if (!_batches.empty()) {
        UiBatch& open = _batches.back();
        // The rectangles matter only when clipping is on; two unclipped states match whatever
        // their rectangles hold.
        const bool sameClip = open.clipped == _clip.clipped && (!_clip.clipped || open.clip == _clip.rect);
        if (sameClip) {
            const auto begin = open.textures.begin();
            const auto end = begin + open.textureCount;
            if (const auto found = std::find(begin, end, texture); found != end)
                return static_cast<float>(found - begin);
            if (open.textureCount < UiBatch::MaxTextures) {
                open.textures[static_cast<std::size_t>(open.textureCount)] = texture;
                return static_cast<float>(open.textureCount++);
            }
        }
    }
    UiBatch batch;
    batch.firstIndex = static_cast<std::uint32_t>(_indices.size());
    batch.textures[0] = texture;
    batch.textureCount = 1;
    batch.clipped = _clip.clipped;
    batch.clip = _clip.rect;
    _batches.push_back(batch);
    return 0.0f;
}

}  // namespace SdlGlBackend
