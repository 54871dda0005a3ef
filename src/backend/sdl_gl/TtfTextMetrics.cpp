/*
 * Supplies layout measures by reading them from the font at ReferenceSize, keeping them in ems and
 * multiplying by the requested font size.
 */
#include "backend/sdl_gl/TtfTextMetrics.h"

#include "backend/sdl_gl/BidiShaper.h"

namespace SdlGlBackend {

// Measures through _font because the argument has already been moved from; the font must not be
// null.
TtfTextMetrics::TtfTextMetrics(std::shared_ptr<TtfFont> font)
    : _font(std::move(font)),
      _lineSkip(static_cast<float>(_font->Lines(ReferenceSize).lineSkip) /
                static_cast<float>(ReferenceSize)) {}

float TtfTextMetrics::Advance(char32_t character, float fontSize, bool bold) const {
    // Bit 0 is the weight: 'A' (0x41) has key 0x82 regular and 0x83 bold.
    const std::uint64_t key = (static_cast<std::uint64_t>(character) << 1) | (bold ? 1u : 0u);
    auto found = _advances.find(key);
    if (found == _advances.end()) {
        const int pixels = _font->Advance(character, ReferenceSize, GlyphStyle{bold, false});
        found = _advances.emplace(key, static_cast<float>(pixels) / static_cast<float>(ReferenceSize)).first;
    }
    return found->second * fontSize;
}

bool TtfTextMetrics::ShapeLine(std::u32string& characters, std::vector<int>& source) const {
    return BidiShaper::Shape(characters, source);
}

float TtfTextMetrics::LineHeight(float fontSize) const {
    return _lineSkip * fontSize;
}

}  // namespace SdlGlBackend
