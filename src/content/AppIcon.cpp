/*
 * Paints the icon as vector shapes straight into a new square bitmap. Coordinates and lengths are
 * written in design units and pass through one shared scale, so the proportions hold at any size.
 * Three painters then fill the same bitmap from back to front, and their order decides what covers
 * what.
 */
#include "content/AppIcon.h"

#include "content/Painter.h"

namespace Content {

using Content::LinearGradient;
using Content::Rgb;
namespace Shapes = Content::Shapes;
using Engine::Vector2;

namespace {
// The picture is drawn on a 64-unit square; Units maps it onto the bitmap's pixels.
constexpr float DesignSize = 64.0f;

class Units {
public:
    // Pixels per design unit: a size of 32 gives 0.5, so the point (36, 36) lands on pixel (18,
    // 18).
    explicit Units(int size) : _scale(static_cast<float>(size) / DesignSize) {}
    Vector2 operator()(float x, float y) const { return {x * _scale, y * _scale}; }
    float Length(float units) const { return units * _scale; }

private:
    float _scale;
};

void PaintTile(Content::Painter& painter, const Units& at) {
    const Engine::UI::Rect tile =
        Engine::UI::Rect::MinMax(at.Length(2.0f), at.Length(2.0f), at.Length(62.0f), at.Length(62.0f));
    const Content::Shape box = Shapes::RoundedBox(tile, at.Length(13.0f));
    painter.Fill(box, LinearGradient(at(32.0f, 62.0f), Rgb(0x4dabf7), at(32.0f, 2.0f), Rgb(0x1b2f6b)));
    painter.Fill(Shapes::Outline(box, at.Length(2.0f)), Rgb(0x0f1d45));
}

void PaintStar(Content::Painter& painter, const Units& at) {
    const Content::Shape star = Shapes::Star(at(36.0f, 36.0f), at.Length(21.0f), at.Length(9.0f), 5);
    // The gradient ends are the star's centre height plus and minus its outer radius, 36 + 21 = 57
    // and 36 - 21 = 15; change them together.
    painter.Fill(star, LinearGradient(at(36.0f, 57.0f), Rgb(0xfff3bf), at(36.0f, 15.0f), Rgb(0xfab005)));
    painter.Fill(Shapes::Outline(star, at.Length(1.5f)), Rgb(0xe67700));
}

// The menu's sword, drawn larger: the point up and to the right, the grip at the lower left.
void PaintSword(Content::Painter& painter, const Units& at) {
    painter.Fill(Shapes::Polygon({at(20.0f, 27.0f), at(27.0f, 20.0f), at(50.0f, 43.0f), at(53.0f, 53.0f),
                                  at(43.0f, 50.0f)}),
                 LinearGradient(at(20.0f, 26.0f), Rgb(0xced4da), at(53.0f, 53.0f), Rgb(0xffffff)));
    painter.Fill(Shapes::Segment(at(23.5f, 23.5f), at(50.0f, 50.0f), at.Length(1.2f)), Rgb(0x868e96));
    // The guard crosses the blade's diagonal at (21, 21) and is filled after the blade to overlap
    // its base; grip and pommel follow on top.
    painter.Fill(Shapes::Segment(at(13.0f, 29.0f), at(29.0f, 13.0f), at.Length(6.5f)), Rgb(0xf59f00));
    painter.Fill(Shapes::Segment(at(11.0f, 11.0f), at(21.0f, 21.0f), at.Length(5.5f)), Rgb(0x7f4f24));
    painter.Fill(Shapes::Circle(at(10.0f, 10.0f), at.Length(4.0f)), Rgb(0xf59f00));
}
}  // namespace

Engine::UI::Bitmap PaintAppIcon(int size) {
    Engine::UI::Bitmap picture(size, size);
    Content::Painter painter(picture);
    const Units at(size);
    PaintTile(painter, at);
    PaintStar(painter, at);
    PaintSword(painter, at);
    return picture;
}

}  // namespace Content
