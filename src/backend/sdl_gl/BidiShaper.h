#pragma once

#include <string>
#include <vector>

namespace SdlGlBackend {

/// Lines with right-to-left letters put into drawing order, with Arabic letters in their joined
/// forms (initial, medial, final, isolated; lam-alef as one ligature), through FriBidi. The
/// interface lays text out per character, so shaping to presentation forms keeps that layout.
class BidiShaper {
public:
    /// Reorders and shapes `characters` when they hold a right-to-left letter; `source[i]` is the
    /// index in the given line of the i-th drawn character. False, nothing changed, otherwise.
    static bool Shape(std::u32string& characters, std::vector<int>& source);

    /// Whether the character is written right to left (Hebrew, Arabic and their forms).
    static bool IsRightToLeft(char32_t character);
};

}  // namespace SdlGlBackend
