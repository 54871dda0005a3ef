#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "backend/sdl_gl/FontLookup.h"
#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace SdlGlBackend {

struct GlyphStyle {
    bool bold = false;
    bool italic = false;
    auto operator<=>(const GlyphStyle&) const = default;
};

/// A rasterised glyph: its ink only, white with the coverage as alpha, rows from the bottom up.
struct GlyphImage {
    Engine::UI::Bitmap ink;  // empty for glyphs without ink (spaces)
    /// The ink's lower-left corner from the pen position on the baseline, pixels, y up.
    Engine::Vector2Int origin{0};
};

/// One font file opened through SDL2_ttf at whatever pixel sizes are asked for (the em, in
/// pixels), with synthetic bold and italic. Keeps SDL2_ttf started while it lives.
class TtfFont {
public:
    /// Null, with `error` set, when SDL2_ttf cannot start or read the file.
    static std::shared_ptr<TtfFont> Open(const FontFile& file, std::string& error);
    /// The interface font: FontLookup::InterfacePattern, opened, with FontLookup::FallbackPatterns
    /// behind it (those not installed are left out).
    static std::shared_ptr<TtfFont> OpenInterfaceFont(std::string& error);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    /// Pixels at `pixelSize`: ascent above the baseline, descent below it (positive), and the
    /// distance from one baseline to the next.
    struct LineMetrics {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };
    LineMetrics Lines(int pixelSize);
    /// The pen's advance after the glyph, in pixels (0 when the font cannot measure it).
    int Advance(char32_t character, int pixelSize, GlyphStyle style);
    GlyphImage Render(char32_t character, int pixelSize, GlyphStyle style);
    /// Whether one of the files has a glyph of its own for the character (others draw a stand-in
    /// box).
    bool Provides(char32_t character);
    /// Adds a file asked for the characters the earlier ones lack; false when it cannot be read.
    bool AddFallback(const FontFile& file);

    const FontFile& File() const { return _files.front(); }
    /// Every file, the first one first.
    const std::vector<FontFile>& Files() const { return _files; }

    /// Marks that sit on the letter before them (Thai vowels and tones above and below, Arabic
    /// vowel signs): they take no advance of their own.
    static bool IsCombiningMark(char32_t character);

private:
    explicit TtfFont(FontFile file) : _files{std::move(file)} {}
    TTF_Font* At(int pixelSize, GlyphStyle style, std::size_t file = 0);
    // The first file with a glyph for the character; the first file when none has one.
    std::size_t FileFor(char32_t character);

    std::vector<FontFile> _files;
    bool _started = false;
    std::map<std::tuple<std::size_t, int, GlyphStyle>, TTF_Font*> _fonts;
    std::unordered_map<char32_t, std::size_t> _fileOf;
};

}  // namespace SdlGlBackend
