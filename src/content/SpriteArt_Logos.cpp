// The maker's logo and the partner's, as badges that read at any size on the loading screen.
#include <cmath>

#include "content/Painter.h"
#include "content/SpriteArt.h"

namespace Content {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;
using Engine::UI::Rect;

namespace {

std::vector<Vector2> Hexagon(Vector2 center, float radius) {
    std::vector<Vector2> corners;
    for (int i = 0; i < 6; ++i) {
        const float angle = 3.14159265f / 3.0f * static_cast<float>(i) + 3.14159265f / 6.0f;
        corners.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return corners;
}
}  // namespace

// A blue disc with a white ring and a rounded "K" mark.
Bitmap SpriteArt::PaintKelvaroLogo() {
    Bitmap picture(LogoSize, LogoSize);
    Painter painter(picture);
    const Vector2 center(128.0f, 128.0f);
    painter.Fill(Shapes::Circle(center, 122.0f),
                 LinearGradient({128.0f, 250.0f}, Rgb(0x2f80ed), {128.0f, 6.0f}, Rgb(0x0b3d91)));
    painter.Fill(Shapes::Ring(center, 108.0f, 6.0f), Color{1.0f, 1.0f, 1.0f, 0.85f});
    const Color white = Color::White();
    painter.Fill(Shapes::RoundedBox(Rect::MinMax(78.0f, 62.0f, 108.0f, 194.0f), 6.0f), white);
    painter.Fill(Shapes::Segment({112.0f, 132.0f}, {176.0f, 188.0f}, 28.0f), white);
    painter.Fill(Shapes::Segment({120.0f, 124.0f}, {180.0f, 68.0f}, 28.0f), white);
    painter.Fill(Shapes::Circle({186.0f, 128.0f}, 9.0f), Rgb(0xffd43b));
    return picture;
}

// An orange tile with a white hexagon frame around a dot.
Bitmap SpriteArt::PaintPartnerLogo() {
    Bitmap picture(LogoSize, LogoSize);
    Painter painter(picture);
    const Vector2 center(128.0f, 128.0f);
    painter.Fill(Shapes::RoundedBox(Rect::MinMax(6.0f, 6.0f, 250.0f, 250.0f), 48.0f),
                 LinearGradient({128.0f, 250.0f}, Rgb(0xffa94d), {128.0f, 6.0f}, Rgb(0xe8590c)));
    painter.Fill(
        Shapes::Subtract(Shapes::Polygon(Hexagon(center, 92.0f)), Shapes::Polygon(Hexagon(center, 70.0f))),
        Color::White());
    painter.Fill(Shapes::Circle(center, 30.0f), Color::White());
    painter.Fill(Shapes::Circle(center + Vector2(-9.0f, 9.0f), 9.0f), Rgb(0xffe8cc));
    return picture;
}

}  // namespace Content
