/*
 * Turns a string and its style settings into coloured quads, in two cached stages: parsed
 * characters, then placed glyphs. Setters that change a value end in Changed(), which drops the
 * first stage and marks the second stale. Parsing then waits for the next reader, and layout for
 * the next mesh build. The preferred sizes run a layout of their own and leave the kept glyphs
 * alone.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace Engine::UI {

namespace {
// Infinity also tells TextLayout that the text does not wrap, so shrinking then measures whole
// lines against the area's width.
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// The smallest share of its size a text shrinks to so that its widest word fits the box.
constexpr float MinimumShrink = 0.5f;
}  // namespace

template <typename T>
void Text::Set(T& field, const T& value) {
    if (Assign(field, value)) Changed();
}

void Text::SetText(std::string text) {
    if (Assign(_text, std::move(text))) Changed();
}

void Text::SetFontSize(float size) {
    Set(_fontSize, size);
}
void Text::SetFontStyle(FontStyle style) {
    Set(_fontStyle, style);
}
void Text::SetAlignment(TextAnchor alignment) {
    Set(_alignment, alignment);
}
void Text::SetSupportRichText(bool richText) {
    Set(_richText, richText);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    Set(_wrapMode, mode);
}
void Text::SetLineSpacing(float spacing) {
    Set(_lineSpacing, spacing);
}

void Text::Changed() {
    _parsed.reset();
    _layoutDue = true;
    SetAllDirty();
}

void Text::OnEnable() {
    // Set before the base call, so that anything it sets off already finds the layout stale.
    _layoutDue = true;
    Graphic::OnEnable();
}

void Text::OnRectTransformDimensionsChange() {
    _layoutDue = true;
    Graphic::OnRectTransformDimensionsChange();
}

void Text::OnTransformParentChanged() {
    _layoutDue = true;
    Graphic::OnTransformParentChanged();
}

// The next layout replaces this list, so don't hold the reference across changes.
const std::vector<LaidGlyph>& Text::Glyphs() const {
    Mesh();
    return _glyphs;
}

const ParsedText& Text::Parsed() const {
    if (!_parsed) {
        const bool bold = _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic;
        const bool italic = _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic;
        // Size, bold and italic go into the parse, so changing them must drop it, not just the
        // layout.
        _parsed = RichText::Parse(_text, _richText ? RichText::Markup::Tags : RichText::Markup::Literal,
                                  {.size = _fontSize, .bold = bold, .italic = italic});
    }
    return *_parsed;
}

Color Text::ColorOf(const StyledChar& character) const {
    const Color& own = GetColor();
    if (!character.hasColor) return own;
    return {character.color.r, character.color.g, character.color.b, character.color.a * own.a};
}

float Text::WrapWidth() const {
    const RectTransform* rect = GetRectTransform();
    if (_wrapMode == HorizontalWrapMode::Overflow || rect == nullptr) return Unlimited;
    return rect->GetRect().width;
}

// For a 100 wide box, a 125 wide word scales the text by 100 / 125 * 0.995 = 0.796; a 300 wide
// word stops at 0.5 and is then broken between characters.
TextLayout Text::Layout(float wrapWidth, const Rect& area) const {
    TextLayout::Options options;
    options.wrapWidth = wrapWidth;
    options.lineSpacing = _lineSpacing;
    options.baseSize = _fontSize;
    options.alignment = _alignment;
    options.area = area;
    // A word wider than the box shrinks the text (to half its size at most) rather than breaking.
    options.shrinkToFitWords = MinimumShrink;
    return TextLayout::Build(Parsed().characters, TextMetrics::Current(), options);
}

float Text::PreferredWidth() const {
    // With no wrapping and an empty area there is no width to fit, so this measures the text
    // unshrunk.
    return Layout(Unlimited, Rect{}).Size().x;
}

float Text::PreferredHeight() const {
    return Layout(WrapWidth(), Rect{}).Size().y;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    const ITextMetrics* metrics = &TextMetrics::Current();
    // Comparing the metrics' address catches a switch to another metrics object, which passes
    // through no setter here.
    if (_layoutDue || metrics != _laidWith) {
        const RectTransform* rect = GetRectTransform();
        _glyphs = Layout(WrapWidth(), rect == nullptr ? Rect{} : rect->GetRect()).Glyphs();
        _layoutDue = false;
        _laidWith = metrics;
    }
    for (const LaidGlyph& glyph : _glyphs) {
        const Rect& box = glyph.box;
        const Color color = ColorOf(glyph.style);
        mesh.AddUIVertexQuad({UIVertex{{box.XMin(), box.YMax(), 0.0f}, color, {0.0f, 1.0f}},
                              UIVertex{{box.XMax(), box.YMax(), 0.0f}, color, {1.0f, 1.0f}},
                              UIVertex{{box.XMax(), box.YMin(), 0.0f}, color, {1.0f, 0.0f}},
                              UIVertex{{box.XMin(), box.YMin(), 0.0f}, color, {0.0f, 0.0f}}});
    }
}

}  // namespace Engine::UI
