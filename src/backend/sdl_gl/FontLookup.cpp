/*
 * Asks fontconfig for the installed font closest to a pattern and returns its file and face index.
 * The parsed pattern goes through the configuration's substitutions and then the defaults before
 * it is matched, since FcFontMatch expects both to be done. Each fontconfig object sits in a
 * unique_ptr with its own destroy function, so an early return frees what was made so far.
 */
#include "backend/sdl_gl/FontLookup.h"

#include <memory>

#include "backend/sdl_gl/SdlLibraries.h"

namespace SdlGlBackend {

std::optional<FontFile> FontLookup::Find(const std::string& pattern, std::string& error) {
    if (!SdlLibraries::Load(error)) return std::nullopt;
    // A configuration of our own, destroyed after the look-up, leaves no caches behind.
    const std::unique_ptr<FcConfig, decltype(Sdl().FcConfigDestroy)> config(Sdl().FcInitLoadConfigAndFonts(),
                                                                            Sdl().FcConfigDestroy);
    if (!config) {
        error = "fontconfig did not start";
        return std::nullopt;
    }
    const std::unique_ptr<FcPattern, decltype(Sdl().FcPatternDestroy)> wanted(
        Sdl().FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), Sdl().FcPatternDestroy);
    if (!wanted) {
        error = "fontconfig cannot read the pattern '" + pattern + "'";
        return std::nullopt;
    }
    Sdl().FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    Sdl().FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(Sdl().FcPatternDestroy)> match(
        Sdl().FcFontMatch(config.get(), wanted.get(), &result), Sdl().FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || Sdl().FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        file == nullptr) {
        error = "no installed font matches '" + pattern + "'";
        return std::nullopt;
    }
    // Copies the path while the match is alive, because the string belongs to that pattern.
    FontFile found{reinterpret_cast<const char*>(file), 0};
    // The result is not checked: without an index in the pattern, the face stays 0, the first one.
    Sdl().FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.faceIndex);
    return found;
}

}  // namespace SdlGlBackend
