// The menu layer's icons, 64 x 64.
#include <cmath>
#include <numbers>

#include "content/Painter.h"
#include "content/menus/MenuArt.h"

namespace Content::Menus {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;

namespace {
// The middle of the 64 x 64 picture. In these drawings y grows upward, so a larger y is nearer the
// top.
const Vector2 Centre(32.0f, 32.0f);
// The shapes below use fixed coordinates for a side of 64; a different IconSize would resize the
// bitmap but not the drawings.
constexpr int Size = MenuArt::IconSize;

// The angle is in radians, counted from the right toward the top: radius 18 around (32, 32) gives
// (50, 32) at 0 and (32, 50) at pi / 2.
Vector2 Polar(Vector2 centre, float radius, float angle) {
    return centre + radius * Vector2{std::cos(angle), std::sin(angle)};
}
}  // namespace

// Two green chevrons pointing up.
Bitmap MenuArt::PaintUpgrade() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // Here y is the height of the two feet, and the tip lies 18 above them.
    const auto chevron = [&](float y, Color color) {
        painter.Fill(Shapes::Segment({12.0f, y}, {32.0f, y + 18.0f}, 9.0f), color);
        painter.Fill(Shapes::Segment({32.0f, y + 18.0f}, {52.0f, y}, 9.0f), color);
    };
    // The darker chevron runs from 10 to 28 and the lighter one from 30 to 48, so the tip of one
    // stays below the feet of the next.
    chevron(10.0f, Rgb(0x2f9e44));
    chevron(30.0f, Rgb(0x69db7c));
    return picture;
}

// A stone arch with a dark opening.
Bitmap MenuArt::PaintDungeon() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // Both boxes start at y = 4, so the opening reaches the ground. It leaves pillars 12 wide on
    // each side and 14 of stone above.
    const Shape arch = Shapes::Subtract(Shapes::RoundedBox({8.0f, 4.0f, 48.0f, 52.0f}, 22.0f),
                                        Shapes::RoundedBox({20.0f, 4.0f, 24.0f, 38.0f}, 12.0f));
    painter.Fill(arch, LinearGradient({32.0f, 56.0f}, Rgb(0xadb5bd), {32.0f, 4.0f}, Rgb(0x495057)));
    // Fills the same box that was cut from the arch; change the two together or a gap or overlap
    // appears.
    painter.Fill(Shapes::RoundedBox({20.0f, 4.0f, 24.0f, 38.0f}, 12.0f), Rgb(0x212529));
    painter.Fill(Shapes::Circle({32.0f, 24.0f}, 4.0f), Rgb(0xff6b6b));
    return picture;
}

// A brown bag tied at the top, with a coin mark.
Bitmap MenuArt::PaintShop() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    painter.Fill(Shapes::Circle({32.0f, 26.0f}, 22.0f),
                 LinearGradient({32.0f, 48.0f}, Rgb(0xd9a066), {32.0f, 4.0f}, Rgb(0x8b5a2b)));
    // The neck's lower corners at y = 44 lie inside the round body, which reaches 48, so no gap
    // shows between them. The tie drawn next covers the joint.
    painter.Fill(Shapes::Polygon({{22.0f, 44.0f}, {42.0f, 44.0f}, {50.0f, 60.0f}, {14.0f, 60.0f}}),
                 Rgb(0xb07d4a));
    painter.Fill(Shapes::Segment({20.0f, 45.0f}, {44.0f, 45.0f}, 4.0f), Rgb(0x5c3b1e));
    painter.Fill(Shapes::Circle({32.0f, 24.0f}, 9.0f), Rgb(0xffd43b));
    painter.Fill(Shapes::Segment({32.0f, 19.0f}, {32.0f, 29.0f}, 3.0f), Rgb(0xc98a00));
    return picture;
}

// A white cross, for tinting.
Bitmap MenuArt::PaintClose() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // Both strokes run between 14 and 50 on each axis and cross in the middle of the picture.
    painter.Fill(Shapes::Segment({14.0f, 14.0f}, {50.0f, 50.0f}, 10.0f), Color::White());
    painter.Fill(Shapes::Segment({14.0f, 50.0f}, {50.0f, 14.0f}, 10.0f), Color::White());
    return picture;
}

// A white cog with eight teeth, for tinting.
Bitmap MenuArt::PaintSettings() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // The hub is cut out rather than painted over, so it stays transparent whatever tint is
    // applied.
    painter.Fill(Shapes::Subtract(Shapes::Circle(Centre, 20.0f), Shapes::Circle(Centre, 8.0f)),
                 Color::White());
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees: i = 0 points right, i = 2 up, i = 4 left.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        // Each tooth starts at radius 18, inside the body's 20, so it joins without a seam, and
        // extends to 27.
        painter.Fill(Shapes::Segment(Polar(Centre, 18.0f, angle), Polar(Centre, 27.0f, angle), 9.0f),
                     Color::White());
    }
    return picture;
}

// A yellow lightning bolt.
Bitmap MenuArt::PaintStatSpeed() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // The points trace the outline in order from the top, down the left side to the tip at (24,
    // 4), and back up the right; reordering them would change the shape.
    const Shape bolt = Shapes::Polygon(
        {{38.0f, 60.0f}, {14.0f, 30.0f}, {30.0f, 30.0f}, {24.0f, 4.0f}, {50.0f, 38.0f}, {34.0f, 38.0f}});
    painter.Fill(bolt, LinearGradient({32.0f, 60.0f}, Rgb(0xfff3bf), {32.0f, 4.0f}, Rgb(0xfab005)));
    // Drawn after the fill, which would otherwise cover the inner part of the edge.
    painter.Fill(Shapes::Outline(bolt, 2.0f), Rgb(0xe67700));
    return picture;
}

// A red heart.
Bitmap MenuArt::PaintStatHp() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // Starts at the bottom tip and goes up the left lobe to the notch at (32, 48). The right side
    // mirrors the left about x = 32, so a point at x = 18 has its partner at 46.
    const Shape heart = Shapes::Polygon({{32.0f, 6.0f},
                                         {6.0f, 34.0f},
                                         {8.0f, 48.0f},
                                         {18.0f, 56.0f},
                                         {28.0f, 54.0f},
                                         {32.0f, 48.0f},
                                         {36.0f, 54.0f},
                                         {46.0f, 56.0f},
                                         {56.0f, 48.0f},
                                         {58.0f, 34.0f}});
    // Growing by 2 lifts the lobes from 56 to 58, which is where the gradient begins.
    painter.Fill(Shapes::Grow(heart, 2.0f),
                 LinearGradient({32.0f, 58.0f}, Rgb(0xff8787), {32.0f, 6.0f}, Rgb(0xc92a2a)));
    painter.Fill(Shapes::Circle({20.0f, 44.0f}, 5.0f), Color{1.0f, 1.0f, 1.0f, 0.6f});
    return picture;
}

// A target: rings and cross hairs.
Bitmap MenuArt::PaintStatCritRate() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    painter.Fill(Shapes::Ring(Centre, 24.0f, 5.0f), Rgb(0xff6b6b));
    painter.Fill(Shapes::Ring(Centre, 13.0f, 4.0f), Rgb(0xff6b6b));
    painter.Fill(Shapes::Circle(Centre, 5.0f), Rgb(0xc92a2a));
    // The four hairs run from 2 to 14 units in from each side, so they cross the outer ring and
    // stop 18 short of the centre, leaving the inner rings clear.
    painter.Fill(Shapes::Segment({32.0f, 2.0f}, {32.0f, 14.0f}, 4.0f), Rgb(0xf8f9fa));
    painter.Fill(Shapes::Segment({32.0f, 50.0f}, {32.0f, 62.0f}, 4.0f), Rgb(0xf8f9fa));
    painter.Fill(Shapes::Segment({2.0f, 32.0f}, {14.0f, 32.0f}, 4.0f), Rgb(0xf8f9fa));
    painter.Fill(Shapes::Segment({50.0f, 32.0f}, {62.0f, 32.0f}, 4.0f), Rgb(0xf8f9fa));
    return picture;
}

// An orange burst with a white core.
Bitmap MenuArt::PaintStatCritDmg() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // The gradient covers the full height of the burst, 32 plus and minus 30.
    const Shape burst = Shapes::Star(Centre, 30.0f, 16.0f, 8);
    painter.Fill(burst, LinearGradient({32.0f, 62.0f}, Rgb(0xffa94d), {32.0f, 2.0f}, Rgb(0xe8590c)));
    // The core's outer radius equals the burst's inner one, 16, so the orange points stay
    // uncovered.
    painter.Fill(Shapes::Star(Centre, 16.0f, 9.0f, 8), Rgb(0xfff4e6));
    return picture;
}

// A shield with a sword mark: the total power.
Bitmap MenuArt::PaintPower() {
    Bitmap picture(Size, Size);
    Painter painter(picture);
    // Mirrored about x = 32, with the lower point at (32, 2).
    const Shape shield = Shapes::Polygon(
        {{8.0f, 54.0f}, {32.0f, 62.0f}, {56.0f, 54.0f}, {52.0f, 24.0f}, {32.0f, 2.0f}, {12.0f, 24.0f}});
    painter.Fill(shield, LinearGradient({32.0f, 62.0f}, Rgb(0x74c0fc), {32.0f, 2.0f}, Rgb(0x1864ab)));
    painter.Fill(Shapes::Outline(shield, 3.0f), Rgb(0xffd43b));
    painter.Fill(Shapes::Segment({32.0f, 14.0f}, {32.0f, 50.0f}, 5.0f), Rgb(0xf8f9fa));
    // The guard crosses the blade at 22, near its lower end at 14, so the sword points up; it is
    // painted last to lie on top.
    painter.Fill(Shapes::Segment({24.0f, 22.0f}, {40.0f, 22.0f}, 4.0f), Rgb(0xffd43b));
    return picture;
}

}  // namespace Content::Menus
