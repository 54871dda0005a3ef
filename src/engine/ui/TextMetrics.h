#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

/// How wide characters are and how far apart lines sit. The renderer supplies the real font's
/// metrics; headless runs use FixedAdvanceMetrics.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    /// Horizontal advance of `character` at `fontSize` canvas units.
    virtual float Advance(char32_t character, float fontSize, bool bold) const = 0;
    /// Distance from one baseline to the next at `fontSize`.
    virtual float LineHeight(float fontSize) const = 0;
    /// Puts one line's characters into the order and the forms they are drawn in (scripts written
    /// right to left, letters that join). `characters` becomes the drawn characters and
    /// `source[i]` the index of the given character the i-th drawn one stands for. False, with
    /// nothing changed, when the line draws as given (the default: the layout stays per character).
    virtual bool ShapeLine(std::u32string& /*characters*/, std::vector<int>& /*source*/) const {
        return false;
    }
};

/// Half an em for narrow characters, a full em for wide ones (CJK, Hangul, full-width forms);
/// lines 1.2 em apart. Bold does not widen.
class FixedAdvanceMetrics final : public ITextMetrics {
public:
    float Advance(char32_t character, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

/// Characters that take a full em and may break a line on either side.
bool IsWideCharacter(char32_t character);

/// The metrics every text measures with. A static facade.
class TextMetrics {
public:
    static const ITextMetrics& Current();
    /// Replaces the metrics (null restores the fixed ones). Texts measure anew when next built.
    static void Set(std::shared_ptr<const ITextMetrics> metrics);
    static void Reset();
};

}  // namespace Engine::UI
