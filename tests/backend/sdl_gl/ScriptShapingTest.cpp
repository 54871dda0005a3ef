#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <simdjson.h>

#include "backend/sdl_gl/TtfTextMetrics.h"
#include "backend/sdl_gl/UiOffscreenFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using namespace Engine::UI;

namespace {

TextLayout Layout(const ITextMetrics& metrics, const std::string& text) {
    TextLayout::Options options;
    options.baseSize = 30.0f;
    return TextLayout::Build(RichText::Parse(text, RichText::Markup::Literal, {.size = 30.0f}).characters,
                             metrics, options);
}

// The characters drawn for `text`, left to right, as the interface lays it out.
std::u32string Drawn(const ITextMetrics& metrics, const std::string& text) {
    const TextLayout layout = Layout(metrics, text);
    std::u32string drawn;
    for (const LaidGlyph& glyph : layout.Glyphs())
        drawn += glyph.style.character;
    return drawn;
}

std::vector<float> Lefts(const ITextMetrics& metrics, const std::string& text) {
    const TextLayout layout = Layout(metrics, text);
    std::vector<float> lefts;
    for (const LaidGlyph& glyph : layout.Glyphs())
        lefts.push_back(glyph.box.XMin());
    return lefts;
}

// Arabic is drawn right to left in its joined forms, lam-alef as one ligature; digits in it keep
// their own order; Thai marks take no room of their own.
TEST(ScriptShapingTest, ArabicJoinsAndRunsRightToLeftAndThaiMarksSitOnTheirLetters) {
    const auto& font = TestSupport::InterfaceFont();
    ASSERT_NE(font, nullptr);
    const SdlGlBackend::TtfTextMetrics metrics(font);
    struct Case {
        const char* text;
        std::u32string drawn;
    };
    const Case cases[] = {
        // seen initial, lam-alef final as one ligature, meem isolated (alef joins on one side only).
        {"سلام", U"\uFEE1\uFEFC\uFEB3"},
        {"لا", U"\uFEFB"},  // lam-alef, one ligature
        {"المرحلة 12", U"12\uFE94\uFEE0\uFEA3\uFEAE\uFEE4\uFEDF\uFE8D"},
        {"Gold 12", U"Gold12"},  // untouched (the space has no glyph)
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drawn(metrics, c.text), c.drawn) << c.text;

    // The sara am's mark and the tone marks above: no advance, so the next letter follows at once.
    EXPECT_EQ(metrics.Advance(U'\u0E31', 30.0f, false), 0.0f);
    EXPECT_EQ(metrics.Advance(U'\u0E48', 30.0f, false), 0.0f);
    const std::vector<float> thai = Lefts(metrics, "พลัง");
    ASSERT_EQ(thai.size(), 4u);
    EXPECT_FLOAT_EQ(thai[2], thai[3]) << "the mark and the letter after it start at one pen position";
}

// Every text of every language has a glyph of its own for each character it is drawn with (no
// stand-in boxes): the CJK interface font, then the Arabic and the Thai fonts behind it.
TEST(ScriptShapingTest, EveryLanguagesTextsHaveRealGlyphs) {
    const auto& font = TestSupport::InterfaceFont();
    ASSERT_NE(font, nullptr);
    ASSERT_GE(font->Files().size(), 3u) << "the Arabic and Thai fonts are installed (tools/setup.sh)";
    const SdlGlBackend::TtfTextMetrics metrics(font);
    std::ifstream file(std::string(DUNVARRA_SOURCE_DIR) + "/data/text/statics/Locale_1.json");
    std::stringstream content;
    content << file.rdbuf();
    simdjson::dom::parser parser;
    const simdjson::dom::element rows = parser.parse(content.str());
    int checked = 0;
    for (const simdjson::dom::object row : rows.get_array()) {
        // The alphabet rows list letters to prepare, not texts anyone reads.
        if (std::string_view(row["key"].get_string().value()).starts_with("ALPHABET")) continue;
        for (const auto field : row) {
            if (field.key == "key") continue;
            const std::string text(field.value.get_string().value());
            for (const char32_t c : Drawn(metrics, text)) {
                EXPECT_TRUE(font->Provides(c))
                    << field.key << ": U+" << std::hex << static_cast<int>(c) << " in '" << text << "'";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 5000);
}

}  // namespace
