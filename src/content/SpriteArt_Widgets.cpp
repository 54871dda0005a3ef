// White widget pictures: images tint them with their colour.
#include "content/Painter.h"
#include "content/SpriteArt.h"

namespace Content {

using Engine::Color;
using Engine::UI::Bitmap;
using Engine::UI::Rect;

// A rounded button with a slightly darker rim, so a tinted button keeps an edge.
Bitmap SpriteArt::PaintFrame() {
    constexpr int size = FrameSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Shape button = Shapes::RoundedBox(Rect{0.5f, 0.5f, size - 1.0f, size - 1.0f}, 18.0f);
    painter.Fill(button, Color::White());
    painter.Fill(Shapes::Outline(button, 3.0f), Color{0.78f, 0.78f, 0.78f, 1.0f});
    return picture;
}

Bitmap SpriteArt::PaintWhite() {
    return Bitmap(WhiteSize, WhiteSize, {255, 255, 255, 255});
}

Bitmap SpriteArt::PaintCircle() {
    constexpr int size = CircleSize;
    Bitmap picture(size, size);
    Painter(picture).Fill(Shapes::Circle({64.0f, 64.0f}, 63.0f), Color::White());
    return picture;
}

}  // namespace Content
