#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "backend/sdl_gl/TtfFont.h"
#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace SdlGlBackend {

struct GlyphKey {
    char32_t character = 0;
    int pixelSize = 0;
    GlyphStyle style;
    auto operator<=>(const GlyphKey&) const = default;
};

/// Where a rasterised glyph sits in the atlas.
struct AtlasGlyph {
    int page = -1;             // -1: nothing to draw (no ink, or no font)
    Engine::Vector4 uv{0.0f};  // xMin, yMin, xMax, yMax in the page
    /// The ink from the pen position on the baseline, in pixels of the raster size, y up.
    Engine::UI::Rect ink;
};

/// Glyphs rasterised on first use into square pages (white, coverage as alpha, rows from the
/// bottom up). Page 0 also holds a white block, so untextured shapes share a texture with text.
/// The GPU copy follows through the dirty rows of each page.
class GlyphAtlas {
public:
    /// `font` may be null: then only the white block is there.
    explicit GlyphAtlas(std::shared_ptr<TtfFont> font, int pageSize = 1024);

    /// The glyph, rendered now if it is new.
    const AtlasGlyph& Find(const GlyphKey& key);
    /// The font's line metrics at a raster size.
    const TtfFont::LineMetrics& Lines(int pixelSize);
    bool HasFont() const { return _font != nullptr; }

    int PageCount() const { return static_cast<int>(_pages.size()); }
    int PageSize() const { return _pageSize; }
    const Engine::UI::Bitmap& Page(int index) const { return _pages[static_cast<std::size_t>(index)].pixels; }
    /// The rows of `page` changed since the last call, as [first, end); empty when none.
    std::pair<int, int> TakeDirtyRows(int page);
    /// Texture coordinates of a white texel in page 0.
    Engine::Vector2 WhiteUv() const;

    /// Forgets every glyph (the pages return to page 0 with its white block alone).
    void Clear();
    /// Glyphs larger than this are rasterised at this size and drawn enlarged.
    static constexpr int MaxPixelSize = 256;

private:
    struct PageState {
        Engine::UI::Bitmap pixels;
        Engine::Vector2Int pen{0};
        int shelfHeight = 0;
        int dirtyBegin = 0;
        int dirtyEnd = 0;
    };
    AtlasGlyph Place(const GlyphImage& image);
    bool Reserve(PageState& page, Engine::Vector2Int size, Engine::Vector2Int& at) const;
    void AddPage();

    std::shared_ptr<TtfFont> _font;
    int _pageSize;
    std::vector<PageState> _pages;
    std::map<GlyphKey, AtlasGlyph> _glyphs;
    std::map<int, TtfFont::LineMetrics> _lines;
};

}  // namespace SdlGlBackend
