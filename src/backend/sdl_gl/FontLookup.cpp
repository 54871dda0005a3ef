#include "backend/sdl_gl/FontLookup.h"

#include <memory>

#include <fontconfig/fontconfig.h>

namespace SdlGlBackend {

std::optional<FontFile> FontLookup::Find(const std::string& pattern, std::string& error) {
    // A configuration of our own, destroyed after the look-up, leaves no caches behind.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       &FcConfigDestroy);
    if (!config) {
        error = "fontconfig did not start";
        return std::nullopt;
    }
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), &FcPatternDestroy);
    if (!wanted) {
        error = "fontconfig cannot read the pattern '" + pattern + "'";
        return std::nullopt;
    }
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config.get(), wanted.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        error = "no installed font matches '" + pattern + "'";
        return std::nullopt;
    }
    FontFile found{reinterpret_cast<const char*>(file), 0};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.faceIndex);
    return found;
}

}  // namespace SdlGlBackend
