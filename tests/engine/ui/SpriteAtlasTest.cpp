/*
 * Packs small generated pictures into one texture and checks that each sprite's coordinates lead
 * back to its own pixels. Pictures are added first; Build then lays them out and makes them
 * available through Sprites::Load under their paths. A picture may be given as a finished bitmap
 * or as a size with a function that paints it, which runs when the texture's pixels are first
 * read. The pixel values carry positions or tags, so a wrong copy can be told from a right one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"
#include "support/LogCapture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A picture whose every pixel tells where it is, so a misplaced copy shows.
Bitmap Numbered(int width, int height, std::uint8_t tag) {
    // Red holds x, green holds y and blue the picture's tag. The coordinates are narrowed to a
    // byte, so they stay distinct for sides of up to 256 pixels.
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), tag, 255});
    }
    return picture;
}

TEST(SpriteAtlasTest, EveryPictureLandsWhereItsSpriteLooksWithItsEdgesRepeatedAround) {
    struct Case {
        std::string path;
        int width, height;
        Vector4 border;
    };
    const std::vector<Case> cases = {
        {"Sprites/Test/Wide", 50, 10, Vector4(0.0f)},
        {"Sprites/Test/Tall", 12, 40, Vector4(4.0f)},
        {"Sprites/Test/Dot", 1, 1, Vector4(0.0f)},
        {"Sprites/Test/Square", 30, 30, {1.0f, 2.0f, 3.0f, 4.0f}},
    };
    SpriteAtlas atlas;
    // Tags start at 1, which tells each picture from the others and from a blue value of zero.
    for (std::size_t i = 0; i < cases.size(); ++i)
        atlas.Add(cases[i].path, Numbered(cases[i].width, cases[i].height, static_cast<std::uint8_t>(i + 1)),
                  cases[i].border);
    const auto texture = atlas.Build("test", 64);  // narrow, so the pictures take several rows
    ASSERT_LE(texture->Width(), 64);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto sprite = Sprites::Load(c.path);
        ASSERT_NE(sprite, nullptr) << c.path;
        EXPECT_EQ(sprite->texture, texture);
        EXPECT_EQ(sprite->size, Vector2(static_cast<float>(c.width), static_cast<float>(c.height)));
        EXPECT_EQ(sprite->border, c.border);
        // The uv holds the left and lower-index edges in x and y and the opposite edges in z and
        // w, as fractions of the texture. Multiplying by the texture's size gives whole pixels
        // again, and rounding removes the float error that a plain cast could turn into an offset
        // of one. In a texture 64 wide, 0.03125 is column 2.
        const int x0 = static_cast<int>(std::lround(sprite->uv.x * static_cast<float>(texture->Width())));
        const int y0 = static_cast<int>(std::lround(sprite->uv.y * static_cast<float>(texture->Height())));
        EXPECT_EQ(static_cast<int>(std::lround(sprite->uv.z * static_cast<float>(texture->Width()))) - x0,
                  c.width);
        EXPECT_EQ(static_cast<int>(std::lround(sprite->uv.w * static_cast<float>(texture->Height()))) - y0,
                  c.height);
        const auto tag = static_cast<std::uint8_t>(i + 1);
        // The loops also cover the padding around the picture, where the nearest edge pixel must
        // be repeated. For the 50 wide picture, column -1 must equal column 0 and column 50 must
        // equal column 49; the single-pixel picture is surrounded by copies of itself.
        for (int y = -SpriteAtlas::Padding; y < c.height + SpriteAtlas::Padding; ++y) {
            for (int x = -SpriteAtlas::Padding; x < c.width + SpriteAtlas::Padding; ++x) {
                const int sx = std::clamp(x, 0, c.width - 1);
                const int sy = std::clamp(y, 0, c.height - 1);
                ASSERT_EQ(
                    texture->Pixels().At(x0 + x, y0 + y),
                    (Bitmap::Pixel{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy), tag, 255}))
                    << c.path << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SpriteAtlasTest, PicturesArePaintedOnceWhenThePixelsAreFirstRead) {
    int paints = 0;
    // Returns a painter that counts its calls. The size and tag are captured by value because the
    // painter runs after this function has returned, while the count is shared with the test.
    const auto solid = [&paints](int width, int height, std::uint8_t tag) {
        return [&paints, width, height, tag] {
            ++paints;
            return Bitmap(width, height, {tag, tag, tag, 255});
        };
    };
    SpriteAtlas atlas;
    atlas.Add("Sprites/Test/Lazy", {20, 10}, solid(20, 10, 1));
    // Paints more than it announced: the extra must not spill over its neighbour.
    atlas.Add("Sprites/Test/TooBig", {8, 8}, solid(30, 30, 2));
    atlas.Add("Sprites/Test/Neighbour", {8, 8}, solid(8, 8, 3));
    const auto texture = atlas.Build("lazy", 64);

    // Layout needs only the announced sizes, so the sprites can be loaded and measured before a
    // single pixel exists.
    EXPECT_EQ(paints, 0) << "registering sprites paints nothing";
    EXPECT_FALSE(texture->Painted());
    EXPECT_EQ(Sprites::Load("Sprites/Test/Lazy")->size, Vector2(20.0f, 10.0f));

    // The capture must begin before the pixels are read, because that read runs the painters and
    // logs the error about the oversized picture.
    TestSupport::LogCapture log;
    const Bitmap& pixels = texture->Pixels();
    // A second read must give the same bitmap, and the count checked after it shows that nothing
    // was painted again.
    EXPECT_EQ(&texture->Pixels(), &pixels);
    EXPECT_EQ(paints, 3) << "each picture once";
    EXPECT_TRUE(texture->Painted());
    EXPECT_EQ(log.CountErrors("Sprites/Test/TooBig"), 1);
    for (const auto& [path, tag] :
         {std::pair{"Sprites/Test/TooBig", 2}, std::pair{"Sprites/Test/Neighbour", 3}}) {
        const auto sprite = Sprites::Load(path);
        const int x0 = static_cast<int>(std::lround(sprite->uv.x * static_cast<float>(texture->Width())));
        const int y0 = static_cast<int>(std::lround(sprite->uv.y * static_cast<float>(texture->Height())));
        // The oversized picture fills its announced 8 x 8 area with its own tag, and the
        // neighbour's area still holds tag 3, so the surplus was cut off.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(pixels.At(x0 + x, y0 + y)[0], tag) << path << " at " << x << ", " << y;
    }
}

TEST(SpriteAtlasTest, TexturesAreNeverConfusedWithOneAnother) {
    // Name, size and pixels are the same on purpose: the identifier alone has to tell the two
    // textures apart.
    const Texture first("a", Bitmap(1, 1));
    const Texture second("a", Bitmap(1, 1));
    EXPECT_NE(first.Id(), second.Id());
    SpriteAtlas atlas;
    atlas.Add("Sprites/Test/Huge", Bitmap(300, 2));
    EXPECT_GE(atlas.Build("wide", 64)->Width(), 300) << "grows to the widest picture";
}

}  // namespace
