// Menu icons, 64 x 64.
#include "content/Painter.h"
#include "content/SpriteArt.h"

namespace Content {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;

namespace {
// The middle of a 64 pixel square.
const Vector2 IconCenter(32.0f, 32.0f);
}  // namespace

Bitmap SpriteArt::PaintGold() {
    Bitmap picture(IconSize, IconSize);
    Painter painter(picture);
    // Later fills cover earlier ones, so the coin is built from the back: disc, ring, inner disc,
    // mark, glint. The radius of 29 leaves 3 pixels to each side, and the gradient runs over
    // exactly that height, from 61 down to 3.
    painter.Fill(Shapes::Circle(IconCenter, 29.0f),
                 LinearGradient({32.0f, 61.0f}, Rgb(0xffe066), {32.0f, 3.0f}, Rgb(0xe6a700)));
    painter.Fill(Shapes::Ring(IconCenter, 22.0f, 3.0f), Rgb(0xc98a00));
    painter.Fill(Shapes::Circle(IconCenter, 15.0f), Rgb(0xffd43b));
    painter.Fill(Shapes::Segment({32.0f, 24.0f}, {32.0f, 40.0f}, 5.0f), Rgb(0xc98a00));
    painter.Fill(Shapes::Circle({22.0f, 46.0f}, 4.0f), Color{1.0f, 1.0f, 1.0f, 0.7f});
    return picture;
}

Bitmap SpriteArt::PaintGem() {
    Bitmap picture(IconSize, IconSize);
    Painter painter(picture);
    const std::vector<Vector2> outline = {
        {6.0f, 40.0f}, {18.0f, 56.0f}, {46.0f, 56.0f}, {58.0f, 40.0f}, {32.0f, 6.0f}};
    painter.Fill(Shapes::Polygon(outline),
                 LinearGradient({32.0f, 56.0f}, Rgb(0x99e9f2), {32.0f, 6.0f}, Rgb(0x1971c2)));
    const Color facet{1.0f, 1.0f, 1.0f, 0.55f};
    // The girdle, at the height of the outline's widest corners; the next two lines run from it to
    // the bottom tip.
    painter.Fill(Shapes::Segment({6.0f, 40.0f}, {58.0f, 40.0f}, 1.5f), facet);
    painter.Fill(Shapes::Segment({24.0f, 40.0f}, {32.0f, 6.0f}, 1.5f), facet);
    painter.Fill(Shapes::Segment({40.0f, 40.0f}, {32.0f, 6.0f}, 1.5f), facet);
    painter.Fill(Shapes::Polygon({{18.0f, 56.0f}, {24.0f, 40.0f}, {40.0f, 40.0f}, {46.0f, 56.0f}}),
                 Color{1.0f, 1.0f, 1.0f, 0.25f});
    return picture;
}

// Point up and to the right; the grip at the lower left.
Bitmap SpriteArt::PaintSword() {
    Bitmap picture(IconSize, IconSize);
    Painter painter(picture);
    painter.Fill(
        Shapes::Polygon({{20.0f, 26.0f}, {26.0f, 20.0f}, {54.0f, 48.0f}, {58.0f, 58.0f}, {48.0f, 54.0f}}),
        LinearGradient({20.0f, 26.0f}, Rgb(0xadb5bd), {58.0f, 58.0f}, Rgb(0xf8f9fa)));
    // The guard crosses the blade's diagonal at a right angle. Its midpoint is (20, 20), where the
    // grip painted next ends.
    painter.Fill(Shapes::Segment({12.0f, 28.0f}, {28.0f, 12.0f}, 7.0f), Rgb(0xf59f00));
    painter.Fill(Shapes::Segment({9.0f, 9.0f}, {20.0f, 20.0f}, 6.0f), Rgb(0x7f4f24));
    painter.Fill(Shapes::Circle({7.0f, 7.0f}, 4.5f), Rgb(0xf59f00));
    return picture;
}

Bitmap SpriteArt::PaintSummonStar() {
    Bitmap picture(IconSize, IconSize);
    Painter painter(picture);
    // The centre sits 2 pixels below the middle because five tips reach 30 up but only about 24
    // down (30 * cos 36°). The top tip lands at y 60, where the gradient starts.
    const Shape star = Shapes::Star({32.0f, 30.0f}, 30.0f, 13.0f, 5);
    painter.Fill(star, LinearGradient({32.0f, 60.0f}, Rgb(0xfff3bf), {32.0f, 4.0f}, Rgb(0xfab005)));
    painter.Fill(Shapes::Outline(star, 2.5f), Rgb(0xe67700));
    return picture;
}

// White, so that images tint it.
Bitmap SpriteArt::PaintArrow(Vector2 direction) {
    Bitmap picture(IconSize, IconSize);
    Painter painter(picture);
    // A zero vector cannot be normalized, so `direction` must have a length.
    const Vector2 along = glm::normalize(direction);
    // `along` turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    const Vector2 across(-along.y, along.x);
    // The shaft's round front end reaches 2 + 7 = 9 pixels past the centre, where the head is
    // still wide enough to hide it. Its back end stops at 22 + 7 = 29, inside the picture.
    painter.Fill(Shapes::Segment(IconCenter - along * 22.0f, IconCenter + along * 2.0f, 14.0f),
                 Color::White());
    painter.Fill(Shapes::Polygon(
                     {IconCenter + along * 27.0f, IconCenter + across * 22.0f, IconCenter - across * 22.0f}),
                 Color::White());
    return picture;
}

}  // namespace Content
