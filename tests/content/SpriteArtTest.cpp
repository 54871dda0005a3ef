/*
 * Checks the painted interface pictures and the painter beneath them. SpriteArt::RegisterAll puts
 * the pictures into the sprite registry, all in one shared texture, and the tests load them back
 * by path and read single pixels. The painter test works on a small bitmap of its own and needs no
 * registration.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/Painter.h"
#include "content/SpriteArt.h"
#include "engine/ui/Sprites.h"
#include "support/LogCapture.h"
#include "support/SpritePixel.h"

using namespace Engine;
using namespace Engine::UI;
using Content::SpriteArt;

namespace {

using TestSupport::SpritePixel;

TEST(SpriteArtTest, EveryPictureIsRegisteredWithPixelsInOneTexture) {
    const auto texture = SpriteArt::RegisterAll();
    // Packing went by the announced sizes; a picture painted at another size is logged. Nothing
    // else in this program reads the pixels, so the paint happens here.
    TestSupport::LogCapture log;
    texture->Pixels();
    EXPECT_EQ(log.CountErrors(), 0) << "a picture is not the size it announces";
    // The count is fixed here, so adding or removing a picture means changing this number too.
    ASSERT_EQ(SpriteArt::Paths().size(), 18u);
    for (const std::string_view path : SpriteArt::Paths()) {
        const auto sprite = Sprites::Load(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->texture, texture) << path;
        EXPECT_GT(sprite->size.x * sprite->size.y, 0.0f) << path;
        // Every picture has ink at its middle.
        const int opaque = SpritePixel(*sprite, static_cast<int>(sprite->size.x / 2),
                                       static_cast<int>(sprite->size.y / 2))[3];
        EXPECT_GT(opaque, 0) << path;
    }
    EXPECT_EQ(Sprites::Load(SpriteArt::Frame)->border, Vector4(SpriteArt::FrameBorder));
    EXPECT_EQ(Sprites::Load(SpriteArt::GaugeFill)->border, Vector4(SpriteArt::GaugeBorder));
}

TEST(SpriteArtTest, ShapesHaveSoftEdgesAndTintablePicturesAreWhite) {
    SpriteArt::RegisterAll();
    const Sprite& circle = *Sprites::Load(SpriteArt::Circle);
    EXPECT_EQ(SpritePixel(circle, 64, 64), (Bitmap::Pixel{255, 255, 255, 255}));
    EXPECT_EQ(SpritePixel(circle, 0, 0)[3], 0) << "the corner lies outside";
    int soft = 0;
    // Walks the middle row from the left border to just before the centre, so it crosses the rim
    // once; the partly transparent pixels counted are the width of the soft edge.
    for (int x = 0; x < 64; ++x) {
        const int alpha = SpritePixel(circle, x, 64)[3];
        soft += alpha > 0 && alpha < 255 ? 1 : 0;
    }
    EXPECT_GE(soft, 1) << "the edge is anti-aliased";
    EXPECT_LE(soft, 2);
    const Sprite& frame = *Sprites::Load(SpriteArt::Frame);
    EXPECT_EQ(SpritePixel(frame, 32, 32), (Bitmap::Pixel{255, 255, 255, 255})) << "the sliced centre";
    EXPECT_EQ(SpritePixel(*Sprites::Load(SpriteArt::White), 0, 0), (Bitmap::Pixel{255, 255, 255, 255}));
    const Bitmap::Pixel gold = SpritePixel(*Sprites::Load(SpriteArt::Gold), 44, 32);
    EXPECT_GT(gold[0], gold[2] + 100) << "gold is warm";
}

TEST(PainterTest, OverlappingShapesBlendAndTransparentPixelsTakeTheShapeColour) {
    Bitmap picture(10, 10);
    Content::Painter painter(picture);
    painter.Fill(Content::Shapes::RoundedBox(Rect{0.0f, 0.0f, 10.0f, 5.0f}, 0.0f), Color::Red());
    painter.Fill(Content::Shapes::RoundedBox(Rect{0.0f, 0.0f, 10.0f, 10.0f}, 0.0f),
                 Color{0.0f, 0.0f, 1.0f, 0.5f});
    // Half-transparent blue over opaque red: each channel gets 255 * 0.5 = 127.5, rounded to 128,
    // and the alpha stays full.
    EXPECT_EQ(picture.At(5, 2), (Bitmap::Pixel{128, 0, 128, 255}));
    // Row 8 lies below the red box, on empty pixels. The blue stays at 255 and only the alpha is
    // halved; blending with the empty pixel's colour would darken it.
    EXPECT_EQ(picture.At(5, 8), (Bitmap::Pixel{0, 0, 255, 128}));
}

}  // namespace
