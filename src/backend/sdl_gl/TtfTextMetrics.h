#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backend/sdl_gl/TtfFont.h"
#include "engine/ui/TextMetrics.h"

namespace SdlGlBackend {

/// The real font's measures for interface layout: advances and line distances read at a large
/// reference size and scaled to the text's size, so layouts do not depend on the size glyphs are
/// later drawn at. Install with Engine::UI::TextMetrics::Set.
class TtfTextMetrics final : public Engine::UI::ITextMetrics {
public:
    explicit TtfTextMetrics(std::shared_ptr<TtfFont> font);

    float Advance(char32_t character, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override;
    /// Right-to-left lines reordered and Arabic joined (BidiShaper).
    bool ShapeLine(std::u32string& characters, std::vector<int>& source) const override;

    static constexpr int ReferenceSize = 128;

private:
    std::shared_ptr<TtfFont> _font;
    float _lineSkip;                                             // in ems
    mutable std::unordered_map<std::uint64_t, float> _advances;  // in ems, by character and weight
};

}  // namespace SdlGlBackend
