/*
 * Packs glyph images into square pages on demand and remembers where each one went. Find answers
 * from the map or renders the glyph and passes it to Place, which reserves room on the last page,
 * copies the ink and widens that page's dirty rows. TakeDirtyRows hands those rows over once, so
 * the consumer must upload what it takes.
 */
#include "backend/sdl_gl/GlyphAtlas.h"

#include <algorithm>

namespace SdlGlBackend {

namespace {
constexpr int Gap = 1;        // empty texels between glyphs, so filtering never mixes two
constexpr int WhiteSize = 4;  // the white block in page 0
}  // namespace

// The page is at least 512 texels wide, twice the largest raster size.
GlyphAtlas::GlyphAtlas(std::shared_ptr<TtfFont> font, int pageSize)
    : _font(std::move(font)), _pageSize(std::max(pageSize, 2 * MaxPixelSize)) {
    Clear();
}

// Leaves exactly one page, so _pages.back() is valid in Place. References returned by Find become
// invalid; line metrics stay, since they depend only on font and size.
void GlyphAtlas::Clear() {
    _glyphs.clear();
    _pages.clear();
    AddPage();
    PageState& first = _pages.front();
    first.pixels.Blit(Engine::UI::Bitmap(WhiteSize, WhiteSize, {255, 255, 255, 255}), 0, 0);
    first.pen = {WhiteSize + Gap, 0};
    first.shelfHeight = WhiteSize + Gap;
}

void GlyphAtlas::AddPage() {
    PageState page;
    page.pixels = Engine::UI::Bitmap(_pageSize, _pageSize, {255, 255, 255, 0});
    page.dirtyEnd = _pageSize;  // a new page uploads whole
    _pages.push_back(std::move(page));
}

Engine::Vector2 GlyphAtlas::WhiteUv() const {
    // The middle of the block, 2 / 1024 on a default page, has white texels all round, so linear
    // filtering returns pure white.
    const float centre = static_cast<float>(WhiteSize) * 0.5f / static_cast<float>(_pageSize);
    return {centre, centre};
}

std::pair<int, int> GlyphAtlas::TakeDirtyRows(int page) {
    PageState& at = _pages[static_cast<std::size_t>(page)];
    const std::pair<int, int> rows{at.dirtyBegin, at.dirtyEnd};
    at.dirtyBegin = at.dirtyEnd = 0;
    return rows;
}

const TtfFont::LineMetrics& GlyphAtlas::Lines(int pixelSize) {
    auto found = _lines.find(pixelSize);
    if (found == _lines.end())
        found = _lines.emplace(pixelSize, _font ? _font->Lines(pixelSize) : TtfFont::LineMetrics{}).first;
    return found->second;
}

const AtlasGlyph& GlyphAtlas::Find(const GlyphKey& key) {
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;
    AtlasGlyph glyph;
    if (_font) glyph = Place(_font->Render(key.character, key.pixelSize, key.style));
    // Glyphs with nothing to draw are stored too, with page -1, so they are not rendered again on
    // each lookup.
    return _glyphs.emplace(key, glyph).first->second;
}

// Shelves, left to right and bottom to top.
bool GlyphAtlas::Reserve(PageState& page, Engine::Vector2Int size, Engine::Vector2Int& at) const {
    // A full shelf closes and a new one opens above it: on a 1024 page, pen 1010 plus width 20
    // exceeds the edge. The pen moves even if the height check then fails.
    if (page.pen.x + size.x > _pageSize) {
        page.pen = {0, page.pen.y + page.shelfHeight};
        page.shelfHeight = 0;
    }
    if (page.pen.y + size.y > _pageSize) return false;
    at = page.pen;
    page.pen.x += size.x;
    page.shelfHeight = std::max(page.shelfHeight, size.y);
    return true;
}

AtlasGlyph GlyphAtlas::Place(const GlyphImage& image) {
    if (image.ink.Empty()) return {};
    const Engine::Vector2Int size(image.ink.Width() + Gap, image.ink.Height() + Gap);
    Engine::Vector2Int at{0};
    if (!Reserve(_pages.back(), size, at)) {
        AddPage();
        // A glyph that does not fit even a fresh page is reported as nothing to draw.
        if (!Reserve(_pages.back(), size, at)) return {};
    }
    PageState& page = _pages.back();
    page.pixels.Blit(image.ink, at.x, at.y);
    const int end = at.y + image.ink.Height();
    // Equal bounds mean no pending rows, so the range starts at this glyph instead of stretching
    // down to row 0.
    page.dirtyBegin = page.dirtyBegin == page.dirtyEnd ? at.y : std::min(page.dirtyBegin, at.y);
    page.dirtyEnd = std::max(page.dirtyEnd, end);
    const float scale = 1.0f / static_cast<float>(_pageSize);
    AtlasGlyph glyph;
    glyph.page = static_cast<int>(_pages.size()) - 1;
    // The coordinates leave out the gap: ink 10 wide at x = 5 spans 5/1024 to 15/1024.
    glyph.uv = {static_cast<float>(at.x) * scale, static_cast<float>(at.y) * scale,
                static_cast<float>(at.x + image.ink.Width()) * scale, static_cast<float>(end) * scale};
    glyph.ink =
        Engine::UI::Rect{static_cast<float>(image.origin.x), static_cast<float>(image.origin.y),
                         static_cast<float>(image.ink.Width()), static_cast<float>(image.ink.Height())};
    return glyph;
}

}  // namespace SdlGlBackend
