/*
 * Checks a mesh effect that colours the vertices of an image or text with a blend of two colours
 * along an angle. Each test adds the effect through AddGradient, updates the canvas and compares
 * vertex colours with a blend worked out by hand. The last test covers how angle and pivot are
 * stored, and uses the canvas updates between setters to clear the dirty flag before it is checked
 * again.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/util/UIGradient.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::Util::UIGradient;
using UiTestSupport::UiFixture;

namespace {

const Color Top = Color::Red();
const Color Bottom = Color::Blue();

void ExpectColor(const Color& actual, const Color& expected, const char* label, std::size_t vertex) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << label << ", vertex " << vertex;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << label << ", vertex " << vertex;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << label << ", vertex " << vertex;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << label << ", vertex " << vertex;
}

class UIGradientTest : public UiFixture {
protected:
    UIGradient& AddGradient(Graphic& graphic) {
        auto& gradient = graphic.GetGameObject().AddComponent<UIGradient>();
        // Top becomes color1 and Bottom color2, so a weight of 1 in the tests means pure red and 0
        // pure blue.
        gradient.Set(Top, Bottom);
        return gradient;
    }
};

TEST_F(UIGradientTest, ImageVerticesBlendFromColor2ToColor1AlongTheAngle) {
    // Image vertices run bottom-left, top-left, top-right, bottom-right. `weights` are the
    // expected shares of color1 per vertex.
    struct Case {
        const char* label;
        Vector2 size;
        float angle;
        float pivot;
        Color tint;
        std::vector<float> weights;
    };
    // At 45 degrees on a 2:1 rectangle the corrected direction is (1, 2) / sqrt 5, so the
    // diagonal runs from the bottom-left corner (clamped) to the top-right one.
    const float s = 2.0f / std::sqrt(5.0f);
    // Here s scales the horizontal part and c the vertical part, both measured from the centre.
    // Top-left gets 0.5 - 0.447 + 0.224 = 0.276 and bottom-right 0.724. Top-right comes to about
    // 1.17 and is clamped to 1.
    const float c = 1.0f / std::sqrt(5.0f);
    // The pivot is added to the weight before clamping to 0..1. With 0.5 the bottom goes from 0 to
    // 0.5 and the top from 1.5 back to 1; with -0.25 the bottom is held at 0 and the top drops to
    // 0.75.
    const Case cases[] = {
        {"angle 0: bottom to top", {100.0f, 100.0f}, 0.0f, 0.0f, Color::White(), {0.0f, 1.0f, 1.0f, 0.0f}},
        {"pivot 0.5: the upper half all color1",
         {100.0f, 100.0f},
         0.0f,
         0.5f,
         Color::White(),
         {0.5f, 1.0f, 1.0f, 0.5f}},
        {"negative pivot", {100.0f, 100.0f}, 0.0f, -0.25f, Color::White(), {0.0f, 0.75f, 0.75f, 0.0f}},
        {"angle 90: left to right", {200.0f, 100.0f}, 90.0f, 0.0f, Color::White(), {0.0f, 0.0f, 1.0f, 1.0f}},
        {"angle 45, aspect corrected",
         {200.0f, 100.0f},
         45.0f,
         0.0f,
         Color::White(),
         {0.0f, 0.5f - 0.5f * s + 0.5f * c, 1.0f, 0.5f + 0.5f * s - 0.5f * c}},
        {"the vertex colour is multiplied",
         {100.0f, 100.0f},
         0.0f,
         0.0f,
         {0.5f, 0.5f, 0.5f, 0.8f},
         {0.0f, 1.0f, 1.0f, 0.0f}},
    };
    for (const Case& k : cases) {
        auto& image = MakeWidget<Image>("Image", Root(), {540.0f, 960.0f}, k.size);
        image.SetColor(k.tint);
        UIGradient& gradient = AddGradient(image);
        gradient.SetAngle(k.angle);
        gradient.SetPivot(k.pivot);
        UpdateCanvases();
        const auto& vertices = image.Mesh().Vertices();
        // Must stop the test on failure, because the loop below indexes four vertices.
        ASSERT_EQ(vertices.size(), 4u) << k.label;
        for (std::size_t i = 0; i < 4; ++i) {
            const Color blend = Color::Lerp(Bottom, Top, k.weights[i]);
            // Both gradient colours are opaque, so the expected alpha is simply that of the tint.
            ExpectColor(vertices[i].color,
                        {blend.r * k.tint.r, blend.g * k.tint.g, blend.b * k.tint.b, k.tint.a}, k.label, i);
        }
        image.GetGameObject().SetActive(false);
    }
}

TEST_F(UIGradientTest, EveryGlyphOfATextGetsTheWholeGradient) {
    auto& text = MakeWidget<Text>("Label", Root(), {540.0f, 960.0f}, {400.0f, 200.0f});
    text.SetText("ab\ncd");
    AddGradient(text);
    UpdateCanvases();
    const auto& vertices = text.Mesh().Vertices();
    // Four letters at four vertices each make 16; the line break adds no quad.
    ASSERT_EQ(vertices.size(), 16u);
    // Glyph quads run top-left, top-right, bottom-right, bottom-left, on whichever line.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        ExpectColor(vertices[i].color, i % 4 < 2 ? Top : Bottom, "glyph", i);
}

TEST_F(UIGradientTest, SettersNormaliseAndRedraw) {
    auto& image = MakeWidget<Image>("Image", Root(), {540.0f, 960.0f}, {100.0f, 100.0f});
    UIGradient& gradient = AddGradient(image);
    UpdateCanvases();
    // SetAngle keeps the remainder after whole turns, 450 - 360 = 90. The overload that takes both
    // colours and an angle skips this step, so 450 comes back unchanged further down.
    gradient.SetAngle(450.0f);
    EXPECT_FLOAT_EQ(gradient.Angle(), 90.0f);
    EXPECT_TRUE(image.IsVerticesDirty());
    gradient.Set(-30.0f);
    EXPECT_FLOAT_EQ(gradient.Angle(), -30.0f) << "the remainder keeps its sign";
    gradient.Set(Top, Bottom, 450.0f);
    EXPECT_FLOAT_EQ(gradient.Angle(), 450.0f) << "stored as given";
    // The pivot is clamped to -1..1.
    gradient.SetPivot(3.0f);
    EXPECT_FLOAT_EQ(gradient.Pivot(), 1.0f);
    gradient.SetPivot(-3.0f);
    EXPECT_FLOAT_EQ(gradient.Pivot(), -1.0f);
    // Clears the dirty flag, so that the next check can only be satisfied by SetColor2.
    UpdateCanvases();
    gradient.SetColor2(Color::Green());
    EXPECT_TRUE(image.IsVerticesDirty());
    UpdateCanvases();
    // With pivot -1 even the highest weight is 1 - 1 = 0, so no vertex keeps any of color1.
    ExpectColor(image.Mesh().Vertices()[0].color, Color::Green(), "pivot -1: color2 everywhere", 0);

    gradient.SetEnabled(false);
    UpdateCanvases();
    // The rebuild without the effect shows the image's own colour, which this test never set.
    ExpectColor(image.Mesh().Vertices()[0].color, Color::White(), "switched off", 0);
}

}  // namespace
