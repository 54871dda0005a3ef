/*
 * Measures and rasterises single characters through SDL2_ttf, choosing for each between a main
 * font file and its fallbacks. Measuring and drawing go through At, which opens a file at one
 * pixel size and style and caches the handle, while FileFor picks the file and remembers its
 * choice. Opening loads the libraries, starts SDL2_ttf and then tries one size, in that order. A
 * handle from At is good only until the next At call, which may close every open font.
 */
#include "backend/sdl_gl/TtfFont.h"

#include <algorithm>

#include "backend/sdl_gl/SdlLibraries.h"

namespace SdlGlBackend {

namespace {
// Sizes in use stay open; beyond this many the fonts are closed and reopened on demand.
constexpr std::size_t MaxOpenFonts = 32;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { Sdl().SDL_FreeSurface(surface); }
};

// The ink's rows and columns in a surface of alpha values; false when there is none.
bool InkBounds(const SDL_Surface& surface, SDL_Rect& bounds) {
    // The box starts inside out, so the first inked pixel sets all four sides. Without ink x1
    // stays -1, the result is false and `bounds` means nothing.
    int x0 = surface.w;
    int y0 = surface.h;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, which counts bytes and may include padding; the pixels
        // themselves are read as 32-bit values.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            Sdl().SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    bounds = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return x1 >= 0;
}
}  // namespace

std::shared_ptr<TtfFont> TtfFont::Open(const FontFile& file, std::string& error) {
    if (!SdlLibraries::Load(error)) return nullptr;
    std::shared_ptr<TtfFont> font(new TtfFont(file));
    if (Sdl().TTF_Init() != 0) {
        error = std::string("SDL2_ttf did not start: ") + Sdl().SDL_GetError();
        return nullptr;
    }
    // Set only once TTF_Init has succeeded, so that the destructor's TTF_Quit is always paired
    // with a start.
    font->_started = true;
    // A trial open reports an unreadable file here; later failures of At only yield empty metrics
    // or glyphs.
    if (font->At(16, {}) == nullptr) {
        error = "cannot open the font " + file.path + ": " + Sdl().SDL_GetError();
        return nullptr;
    }
    return font;
}

std::shared_ptr<TtfFont> TtfFont::OpenInterfaceFont(std::string& error) {
    const std::optional<FontFile> file = FontLookup::Find(FontLookup::InterfacePattern, error);
    std::shared_ptr<TtfFont> font = file ? Open(*file, error) : nullptr;
    if (!font) return nullptr;
    for (const char* pattern : FontLookup::FallbackPatterns) {
        // The reason a fallback was not found goes into a throwaway string, so `error` is not set
        // for a font that opened.
        std::string missing;
        if (const std::optional<FontFile> fallback = FontLookup::Find(pattern, missing))
            font->AddFallback(*fallback);
    }
    return font;
}

bool TtfFont::AddFallback(const FontFile& file) {
    for (const FontFile& known : _files)
        if (known.path == file.path && known.faceIndex == file.faceIndex) return true;
    _files.push_back(file);
    // At finds files by index, so the file has to be listed before the trial open and is taken off
    // again if that fails.
    if (At(16, {}, _files.size() - 1) != nullptr) {
        // Characters no earlier file had are remembered as file 0; forgetting the choices lets
        // them reach the new file.
        _fileOf.clear();
        return true;
    }
    _files.pop_back();
    return false;
}

bool TtfFont::IsCombiningMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

std::size_t TtfFont::FileFor(char32_t character) {
    if (_files.size() == 1) return 0;
    auto found = _fileOf.find(character);
    if (found != _fileOf.end()) return found->second;
    // When no file has the character, 0 is remembered as well, so the search is not repeated for
    // it.
    std::size_t chosen = 0;
    for (std::size_t file = 0; file < _files.size(); ++file) {
        TTF_Font* font = At(16, {}, file);
        if (font != nullptr && Sdl().TTF_GlyphIsProvided32(font, character) != 0) {
            chosen = file;
            break;
        }
    }
    return _fileOf.emplace(character, chosen).first->second;
}

TtfFont::~TtfFont() {
    for (auto& [key, font] : _fonts)
        Sdl().TTF_CloseFont(font);
    if (_started) Sdl().TTF_Quit();
}

TTF_Font* TtfFont::At(int pixelSize, GlyphStyle style, std::size_t file) {
    const auto key = std::make_tuple(file, pixelSize, style);
    if (const auto found = _fonts.find(key); found != _fonts.end()) return found->second;
    // Checked before opening: a 33rd combination of file, size and style closes the other 32 and
    // becomes the only entry.
    if (_fonts.size() >= MaxOpenFonts) {
        for (auto& [open, font] : _fonts)
            Sdl().TTF_CloseFont(font);
        _fonts.clear();
    }
    const FontFile& source = _files[file];
    TTF_Font* font = Sdl().TTF_OpenFontIndex(source.path.c_str(), pixelSize, source.faceIndex);
    if (font == nullptr) return nullptr;
    Sdl().TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    _fonts.emplace(key, font);
    return font;
}

TtfFont::LineMetrics TtfFont::Lines(int pixelSize) {
    TTF_Font* font = At(pixelSize, {});
    if (font == nullptr) return {};
    // SDL2_ttf counts the descent as negative below the baseline, so -5 becomes 5.
    return {Sdl().TTF_FontAscent(font), -Sdl().TTF_FontDescent(font), Sdl().TTF_FontLineSkip(font)};
}

int TtfFont::Advance(char32_t character, int pixelSize, GlyphStyle style) {
    if (IsCombiningMark(character)) return 0;
    // FileFor is evaluated before At is entered, so the fonts it opens or closes cannot invalidate
    // this handle.
    TTF_Font* font = At(pixelSize, style, FileFor(character));
    int advance = 0;
    if (font == nullptr ||
        Sdl().TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return 0;
    return advance;
}

bool TtfFont::Provides(char32_t character) {
    TTF_Font* font = At(16, {}, FileFor(character));
    return font != nullptr && Sdl().TTF_GlyphIsProvided32(font, character) != 0;
}

GlyphImage TtfFont::Render(char32_t character, int pixelSize, GlyphStyle style) {
    TTF_Font* font = At(pixelSize, style, FileFor(character));
    int minX = 0;
    int maxY = 0;
    int advance = 0;
    if (font == nullptr ||
        Sdl().TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, &advance) != 0)
        return {};
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        Sdl().TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
    if (!surface || Sdl().SDL_LockSurface(surface.get()) != 0) return {};
    // SDL2_ttf puts the pen where no ink falls left of the surface, and the baseline at the
    // ascent unless the glyph reaches higher.
    const int penX = std::max(0, -minX);
    const int ascent = Sdl().TTF_FontAscent(font);
    // The larger of ascent and maxY: with an ascent of 20, a maxY of 23 gives row 23 and a maxY of
    // 15 gives row 20.
    const int baselineRow = ascent + std::max(0, maxY - ascent);
    SDL_Rect ink{};
    GlyphImage image;
    if (InkBounds(*surface, ink)) {
        image.ink = Engine::UI::Bitmap(ink.w, ink.h);
        for (int y = 0; y < ink.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              (ink.y + y) * surface->pitch);
            for (int x = 0; x < ink.w; ++x) {
                Uint8 r = 0, g = 0, b = 0, a = 0;
                Sdl().SDL_GetRGBA(row[ink.x + x], surface->format, &r, &g, &b, &a);
                image.ink.Set(x, ink.h - 1 - y, {255, 255, 255, a});
            }
        }
        // With the baseline at row 20 and ink in rows 6 to 24, ink.y + ink.h is 25 and origin.y is
        // -5: the ink reaches 5 pixels below the baseline.
        image.origin = {ink.x - penX, baselineRow - (ink.y + ink.h)};
        // A mark the font gives an advance of its own is drawn back over the letter it belongs to.
        if (IsCombiningMark(character)) image.origin.x -= advance;
    }
    Sdl().SDL_UnlockSurface(surface.get());
    return image;
}

}  // namespace SdlGlBackend
