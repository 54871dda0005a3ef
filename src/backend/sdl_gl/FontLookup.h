#pragma once

#include <optional>
#include <string>

namespace SdlGlBackend {

/// A font file and the face in it (collections hold several).
struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// Finds installed fonts through fontconfig.
class FontLookup {
public:
    /// The best match for a fontconfig pattern (":lang=zh-cn" finds one that covers Chinese and,
    /// with the fonts the game ships on, Latin and Hangul too); empty, with `error` set, when
    /// fontconfig has no font at all.
    static std::optional<FontFile> Find(const std::string& pattern, std::string& error);

    /// The pattern of the interface font.
    static constexpr const char* InterfacePattern = ":lang=zh-cn";
    /// Fonts asked for the characters the interface font lacks, in this order: the scripts of the
    /// text table that a CJK font does not carry.
    static constexpr const char* FallbackPatterns[] = {"Noto Sans Arabic:lang=ar", "Noto Sans Thai:lang=th"};
};

}  // namespace SdlGlBackend
