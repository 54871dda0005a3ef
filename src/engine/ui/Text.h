#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

/// A label: UTF-8 text with optional rich-text tags, laid out in the rectangle with the current
/// text metrics. Its mesh has one quad per visible character (vertices top-left, top-right,
/// bottom-right, bottom-left), in the order of Glyphs(), so a renderer can put the font's
/// pictures on them. Tag colours replace the text colour's RGB and multiply its alpha. The layout
/// is kept between builds: a change of colour (a fading number) only recolours the quads.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText);
    /// Wrap breaks lines at the rectangle's width; Overflow only at '\n'.
    HorizontalWrapMode HorizontalOverflow() const { return _wrapMode; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    /// Multiplies the distance between lines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    /// The text as the player reads it: tags removed.
    const std::string& StrippedText() const { return Parsed().plainText; }
    const std::vector<StyledChar>& Characters() const { return Parsed().characters; }
    /// The visible characters of the mesh, one per quad (built first when dirty, like Mesh()).
    const std::vector<LaidGlyph>& Glyphs() const;
    /// The colour a character is drawn in.
    Color ColorOf(const StyledChar& character) const;

    /// Unwrapped width of the longest line.
    float PreferredWidth() const override;
    /// Height of all lines, wrapped at the current width when wrapping.
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    // Each may have moved the rectangle unseen (a rectangle changed while the text was off).
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    const ParsedText& Parsed() const;
    TextLayout Layout(float wrapWidth, const Rect& area) const;
    float WrapWidth() const;
    void Changed();
    template <typename T>
    void Set(T& field, const T& value);

    std::string _text;
    float _fontSize = 14.0f;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    HorizontalWrapMode _wrapMode = HorizontalWrapMode::Wrap;
    float _lineSpacing = 1.0f;
    mutable std::optional<ParsedText> _parsed;
    std::vector<LaidGlyph> _glyphs;
    // What _glyphs were laid out with; anything else than a colour change lays out again.
    bool _layoutDue = true;
    const ITextMetrics* _laidWith = nullptr;
};

}  // namespace Engine::UI
