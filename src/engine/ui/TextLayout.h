#pragma once

#include <limits>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class ITextMetrics;

/// A visible character placed in a text's rectangle.
struct LaidGlyph {
    StyledChar style;
    Rect box;  // local canvas units: the advance wide, the font size high, centred in its line
};

/// Breaks styled characters into lines and places them in a rectangle.
class TextLayout {
public:
    struct Options {
        float wrapWidth = std::numeric_limits<float>::infinity();  // infinity: only '\n' breaks
        float lineSpacing = 1.0f;
        float baseSize = 14.0f;  // the height of an empty line
        TextAnchor alignment = TextAnchor::UpperLeft;
        Rect area;
        /// Above 0: a word wider than the wrap width shrinks the whole text until it fits, down to
        /// this share of its sizes, instead of breaking inside the word. Without wrapping, a line
        /// wider than the area (when it has a width) shrinks the text the same way.
        float shrinkToFitWords = 0.0f;
    };

    /// Lays out `characters`; whitespace takes room but gets no glyph.
    static TextLayout Build(const std::vector<StyledChar>& characters, const ITextMetrics& metrics,
                            const Options& options);

    const std::vector<LaidGlyph>& Glyphs() const { return _glyphs; }
    /// The widest line and the height of all lines.
    const Vector2& Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    /// The share of the given sizes the text was laid out at (below 1 when a word shrank it).
    float Scale() const { return _scale; }

private:
    std::vector<LaidGlyph> _glyphs;
    Vector2 _size{0.0f};
    int _lineCount = 0;
    float _scale = 1.0f;
};

}  // namespace Engine::UI
