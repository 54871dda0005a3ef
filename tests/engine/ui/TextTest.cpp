#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

using namespace Engine;
using namespace Engine::UI;
using UiTestSupport::UiFixture;

namespace {

Color Rgb(float r, float g, float b, float a = 1.0f) {
    return {r, g, b, a};
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& label) {
    // The tolerance is below one step of an 8-bit channel (1/255 is about 0.004), so a colour that
    // is off by one step fails.
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << label;
}

class TextTest : public UiFixture {
protected:
    void SetUp() override {
        // The base class creates the canvas that Root() refers to, so it has to run first.
        UiFixture::SetUp();
        text = &MakeWidget<Text>("Label", Root(), {540.0f, 960.0f}, {400.0f, 100.0f});
        text->SetFontSize(20.0f);
    }

    // The text's glyphs as built, with their drawing colours.
    std::vector<std::pair<char32_t, Color>> BuiltGlyphs() {
        // Brings the glyphs up to date with the setters called before. Some tests call this
        // function just for that effect and drop the returned list.
        UpdateCanvases();
        std::vector<std::pair<char32_t, Color>> glyphs;
        for (const LaidGlyph& glyph : text->Glyphs())
            glyphs.emplace_back(glyph.style.character, text->ColorOf(glyph.style));
        return glyphs;
    }

    Text* text = nullptr;
};

TEST_F(TextTest, TagsAreStrippedAndTheirColoursApplied) {
    const Color grey = Rgb(0.5f, 0.5f, 0.5f);
    const Color green = Rgb(0, 1, 0);
    struct Case {
        const char* markup;
        const char* stripped;
        Color a, x, b;  // the colours of those letters
    };
    // The hex forms have three, six or eight digits; 80 as the last pair means an alpha of
    // 128/255, and #00f doubles its digits to pure blue. Colours nest: closing red in the last
    // case returns to the green still open, and the size tag leaves white alone. There the first >
    // ends the tag and the other four remain as text.
    const Case cases[] = {
        {"a<color=#00ff00>x</color>b", "axb", grey, green, grey},
        {"a<color=#FF000080>x</color>b", "axb", grey, Rgb(1, 0, 0, 128.0f / 255.0f), grey},
        {"a<color=\"#00f\">x</color>b", "axb", grey, Rgb(0, 0, 1), grey},
        {"a<color=orange>x</color>b", "axb", grey, Rgb(1, 165.0f / 255.0f, 0), grey},
        {"<b>a</b><color=#ffffff>x<size=40>b</size></color>", "axb", grey, Rgb(1, 1, 1), Rgb(1, 1, 1)},
        {"<color=#00ff00ff>>>>> a<color=red>x</color>b", ">>>> axb", green, Rgb(1, 0, 0), green},
    };
    text->SetColor(grey);
    for (const Case& c : cases) {
        text->SetText(c.markup);
        EXPECT_EQ(text->StrippedText(), c.stripped) << c.markup;
        for (const auto& [character, color] : BuiltGlyphs()) {
            if (character == U'a') ExpectColor(color, c.a, std::string(c.markup) + " a");
            if (character == U'x') ExpectColor(color, c.x, std::string(c.markup) + " x");
            if (character == U'b') ExpectColor(color, c.b, std::string(c.markup) + " b");
        }
    }
    // The tag's green is opaque, yet the result has alpha 0.5: a tag replaces the text's hue while
    // the text's own alpha still applies.
    text->SetColor(Rgb(0.5f, 0.5f, 0.5f, 0.5f));
    text->SetText("<color=#00ff00>x</color>");
    ExpectColor(BuiltGlyphs().at(0).second, Rgb(0, 1, 0, 0.5f), "a tag keeps the text's fade");
}

TEST_F(TextTest, MalformedOrUnknownTagsStayAsText) {
    struct Case {
        const char* markup;
        const char* stripped;
    };
    // A tag is taken only if it is complete and its value is valid, so five hex digits, a size of
    // 0 or a missing > leave the characters in place. In the last case the first < is plain text
    // and the <b> after it is still recognised.
    const Case cases[] = {
        {"<color=#12345>x</color>", "<color=#12345>x"},  // a stray closing tag is dropped
        {"<blink>x", "<blink>x"},
        {"a < b > c", "a < b > c"},
        {"<color=#00ff00", "<color=#00ff00"},
        {"<size=0>x", "<size=0>x"},
        {"<<b>x", "<x"},
    };
    for (const Case& c : cases) {
        text->SetText(c.markup);
        EXPECT_EQ(text->StrippedText(), c.stripped) << c.markup;
    }
    text->SetSupportRichText(false);
    text->SetText("<b>x</b>");
    EXPECT_EQ(text->StrippedText(), "<b>x</b>") << "rich text off: tags are text";
}

TEST_F(TextTest, MeasuresTheStrippedTextWithTheCurrentMetrics) {
    text->SetText("<color=#ff0000>Gold</color> 12");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 7 * 10.0f) << "seven narrow characters of half an em";
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24.0f);
    text->SetText("골드 <size=40>+1</size>\nx");
    // The first line is 40 + 10 + 40 = 90 wide and wins over the 10 of the second. Its height
    // follows the size 40 part: 40 * 1.2 = 48.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 2 * 20.0f + 10.0f + 2 * 20.0f)
        << "Hangul is a full em; sizes count";
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 48.0f + 24.0f) << "each line as tall as its largest character";

    // The renderer's font replaces the fixed metrics through the same interface.
    struct Wide final : ITextMetrics {
        float Advance(char32_t, float size, bool) const override { return size; }
        float LineHeight(float size) const override { return size * 2.0f; }
    };
    TextMetrics::Set(std::make_shared<Wide>());
    text->SetText("abc");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 60.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 40.0f);
}

TEST_F(TextTest, WrapsAtSpacesAndAlignsLinesInTheRectangle) {
    text->GetRectTransform()->SetSizeDelta({100.0f, 100.0f});  // ten narrow characters per line
    // The first two words and their space take 90 of the 100 units; the third would make it 140
    // and moves down. Glyph 8 is therefore the first c, as spaces are not counted, and 12 glyphs
    // make 48 vertices.
    text->SetText("aaaa bbbb cccc");
    text->SetAlignment(TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 140.0f) << "the preferred width does not wrap";
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 48.0f) << "two lines at this width";
    BuiltGlyphs();
    const std::vector<LaidGlyph>& glyphs = text->Glyphs();
    ASSERT_EQ(glyphs.size(), 12u) << "spaces get no quad";
    EXPECT_EQ(text->Mesh().CurrentVertCount(), 48);
    // Boxes are measured from the rectangle's centre, so a width of 100 runs from -50 to 50.
    EXPECT_FLOAT_EQ(glyphs[0].box.XMin(), -50.0f);
    EXPECT_FLOAT_EQ(glyphs[8].box.XMin(), -50.0f) << "the third word starts the second line";
    EXPECT_LT(glyphs[8].box.YMax(), glyphs[0].box.YMin());

    text->SetAlignment(TextAnchor::LowerRight);
    BuiltGlyphs();
    EXPECT_FLOAT_EQ(text->Glyphs().back().box.XMax(), 50.0f);
    EXPECT_GE(text->Glyphs().back().box.YMin(), -50.0f);
    EXPECT_LT(text->Glyphs().back().box.YMin(), -40.0f) << "the last line sits on the bottom";
}

// A text wider than its box shrinks to fit (words when it wraps, the line when it does not),
// never below half its size; what fits keeps its size.
TEST_F(TextTest, AWordOrALineWiderThanTheBoxShrinksTheTextToFit) {
    text->GetRectTransform()->SetSizeDelta({100.0f, 100.0f});  // ten narrow characters at size 20
    struct Case {
        const char* text;
        Text::HorizontalWrapMode wrap;
        float size;  // the glyphs' size
        int lines;
    };
    // Fourteen letters need 140 units at size 20, so the size falls to 20 * 100 / 140 * 0.995,
    // about 14.21, which makes the word 99.5 wide. When wrapping, the widest word sets the size,
    // and the two words still take two lines. The long run of a's would not fit even at half size,
    // so it stops at 10 and is broken.
    const Case cases[] = {
        {"aaaa", Text::HorizontalWrapMode::Wrap, 20.0f, 1},
        {"Verbesserungen", Text::HorizontalWrapMode::Wrap, 20.0f * 100.0f / 140.0f * 0.995f, 1},
        {"aaaa bbbbbbbbbbbb", Text::HorizontalWrapMode::Wrap, 20.0f * 100.0f / 120.0f * 0.995f, 2},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Text::HorizontalWrapMode::Wrap, 10.0f, 2},  // half size, broken
        {"aaaa bbbb cccc", Text::HorizontalWrapMode::Overflow, 20.0f * 100.0f / 140.0f * 0.995f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetHorizontalOverflow(c.wrap);
        text->SetText(c.text);
        BuiltGlyphs();
        const std::vector<LaidGlyph>& glyphs = text->Glyphs();
        ASSERT_FALSE(glyphs.empty());
        EXPECT_NEAR(glyphs.front().style.size, c.size, 1e-3f);
        // A glyph lying wholly below its predecessor starts a new line.
        int lines = 1;
        for (std::size_t i = 1; i < glyphs.size(); ++i)
            lines += glyphs[i].box.YMax() < glyphs[i - 1].box.YMin() ? 1 : 0;
        EXPECT_EQ(lines, c.lines);
        for (const LaidGlyph& glyph : glyphs)
            EXPECT_LE(glyph.box.XMax(), 50.0f + 1e-3f) << "inside the box";
    }
}

// The layout is kept across recolours (a fading number) but never outlives what it was made for.
TEST_F(TextTest, ARecolourKeepsTheLayoutAndEveryOtherChangeLaysOutAgain) {
    text->GetRectTransform()->SetSizeDelta({100.0f, 100.0f});
    text->SetText("aaaa bbbb cccc");
    BuiltGlyphs();
    // Glyph 8 opens the second line; its left edge serves as the mark of the wrapped layout in the
    // checks below.
    const float secondLine = text->Glyphs()[8].box.XMin();

    text->SetColor(Rgb(1, 0, 0, 0.5f));
    BuiltGlyphs();
    EXPECT_FLOAT_EQ(text->Glyphs()[8].box.XMin(), secondLine);
    ExpectColor(text->Mesh().Vertices()[0].color, Rgb(1, 0, 0, 0.5f), "recoloured quads");

    struct Change {
        const char* label;
        std::function<void()> apply;
    };
    // Each change lets the 140-wide text stand on one line. The second is made while the object is
    // inactive, so it must not be missed once the object is active again.
    const Change changes[] = {
        {"wider rectangle",
         [&] {
             text->GetRectTransform()->SetSizeDelta({400.0f, 100.0f});
         }},
        {"wider while switched off",
         [&] {
             text->GetGameObject().SetActive(false);
             text->GetRectTransform()->SetSizeDelta({400.0f, 100.0f});
             text->GetGameObject().SetActive(true);
         }},
        {"overflow instead of wrapping",
         [&] { text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.label);
        // Each change leaves a wider box or another wrap mode behind, so the two-line state is
        // restored first. The assertion below proves it is back; otherwise a leftover one-line
        // layout could pass for a fresh one.
        text->GetRectTransform()->SetSizeDelta({100.0f, 100.0f});
        text->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
        BuiltGlyphs();
        ASSERT_FLOAT_EQ(text->Glyphs()[8].box.XMin(), secondLine);
        change.apply();
        BuiltGlyphs();
        EXPECT_FLOAT_EQ(text->Glyphs()[8].box.YMax(), text->Glyphs()[0].box.YMax())
            << "all three words on one line";
    }
}

}  // namespace
