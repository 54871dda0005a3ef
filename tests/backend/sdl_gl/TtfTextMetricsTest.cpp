/*
 * Checks text measuring and glyph drawing with the real interface font. Measure lays a string out
 * with the given metrics and returns its size, so the tests cover the metrics as TextLayout uses
 * them. The tests share one font through InterfaceFont, and each stops at once if it could not be
 * opened.
 */
#include <string>

#include <gtest/gtest.h>

#include "backend/sdl_gl/TtfTextMetrics.h"
#include "backend/sdl_gl/UiOffscreenFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

using namespace Engine::UI;

namespace {

// SDL2_ttf works without a window, so these run without a GL context.
Engine::Vector2 Measure(const ITextMetrics& metrics, const std::string& text, float size) {
    // The size goes in twice, as the layout's base size and as the style the parsed characters
    // start with. Literal markup keeps tags in a text from being interpreted.
    TextLayout::Options options;
    options.baseSize = size;
    return TextLayout::Build(RichText::Parse(text, RichText::Markup::Literal, {.size = size}).characters,
                             metrics, options)
        .Size();
}

TEST(TtfTextMetricsTest, TheInterfaceFontMeasuresLatinAndHangulByTheirShapes) {
    const auto& font = TestSupport::InterfaceFont();
    ASSERT_NE(font, nullptr);
    const SdlGlBackend::TtfTextMetrics metrics(font);
    // Both strings have three letters, so only a font with per-glyph widths can make one over
    // twice as wide.
    EXPECT_GT(Measure(metrics, "WWW", 30.0f).x, 2.0f * Measure(metrics, "iii", 30.0f).x);
    const Engine::Vector2 hangul = Measure(metrics, "골드 획득", 30.0f);
    EXPECT_GT(hangul.x, 0.0f);
    EXPECT_GT(hangul.y, 0.0f);
    // Sizes scale linearly, so layouts do not depend on the size glyphs are drawn at.
    EXPECT_FLOAT_EQ(Measure(metrics, "Gold 12", 60.0f).x, 2.0f * Measure(metrics, "Gold 12", 30.0f).x);
    EXPECT_GT(metrics.Advance(U'W', 30.0f, true), metrics.Advance(U'W', 30.0f, false));
    for (const char32_t character : {U'W', U'골', U'金', U'1'})
        EXPECT_TRUE(font->Provides(character)) << static_cast<int>(character);
}

TEST(TtfTextMetricsTest, InstalledMetricsLayOutTexts) {
    const auto& font = TestSupport::InterfaceFont();
    ASSERT_NE(font, nullptr);
    // Measured before Set, because Current gives the new metrics afterwards.
    const Engine::Vector2 fixed = Measure(TextMetrics::Current(), "iii", 30.0f);
    TextMetrics::Set(std::make_shared<SdlGlBackend::TtfTextMetrics>(font));
    EXPECT_LT(Measure(TextMetrics::Current(), "iii", 30.0f).x, fixed.x);
}

TEST(TtfTextMetricsTest, GlyphsComeWithInkPlacedOnTheBaseline) {
    const auto& font = TestSupport::InterfaceFont();
    ASSERT_NE(font, nullptr);
    const SdlGlBackend::GlyphImage capital = font->Render(U'H', 64, {});
    const SdlGlBackend::GlyphImage descender = font->Render(U'g', 64, {});
    ASSERT_FALSE(capital.ink.Empty());
    // origin.y is relative to the baseline and grows upwards, so the tail of a g makes it
    // negative; one pixel of slack allows for soft edges.
    EXPECT_NEAR(capital.origin.y, 0, 1) << "a capital stands on the baseline";
    EXPECT_LT(descender.origin.y, -5) << "a descender reaches below it";
    // A space has an advance but nothing to draw, so an empty ink image is a valid result and not
    // a failure.
    EXPECT_TRUE(font->Render(U' ', 64, {}).ink.Empty());
}

}  // namespace
