#include "backend/sdl_gl/BidiShaper.h"

#include <fribidi.h>

#include <algorithm>

namespace SdlGlBackend {

namespace {
// What FriBidi leaves where the alef of a lam-alef ligature was.
constexpr char32_t LigatureFill = 0xFEFF;
}  // namespace

bool BidiShaper::IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool BidiShaper::Shape(std::u32string& characters, std::vector<int>& source) {
    if (std::none_of(characters.begin(), characters.end(), IsRightToLeft)) return false;
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiChar> logical(characters.begin(), characters.end());
    std::vector<FriBidiChar> visual(characters.size());
    std::vector<FriBidiStrIndex> visualToLogical(characters.size());
    // The paragraph's direction follows its first strong letter, so a line that starts in Arabic
    // reads from the right and a number in it keeps its digits left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, visualToLogical.data(),
                        nullptr) == 0)
        return false;
    characters.clear();
    source.clear();
    for (std::size_t i = 0; i < visual.size(); ++i) {
        if (visual[i] == LigatureFill) continue;
        characters += static_cast<char32_t>(visual[i]);
        source.push_back(static_cast<int>(visualToLogical[i]));
    }
    return true;
}

}  // namespace SdlGlBackend
