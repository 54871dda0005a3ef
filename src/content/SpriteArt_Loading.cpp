// The loading screen's hint pictures and its gauge.
#include "content/Painter.h"
#include "content/SpriteArt.h"

namespace Content {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;
using Engine::UI::Rect;

namespace {
// Serves both as the background of each hint and as the mask for what would spill over its rounded
// corners.
Shape HintTile() {
    return Shapes::RoundedBox(Rect{0.0f, 0.0f, SpriteArt::HintWidth, SpriteArt::HintHeight}, 24.0f);
}

// The ring scales with the coin: a radius of 34 gives a ring at about 24.5 that is about 4 wide.
void PaintCoin(Painter& painter, Vector2 center, float radius) {
    painter.Fill(Shapes::Circle(center, radius),
                 LinearGradient(center + Vector2(0.0f, radius), Rgb(0xffe066), center - Vector2(0.0f, radius),
                                Rgb(0xe6a700)));
    painter.Fill(Shapes::Ring(center, radius * 0.72f, radius * 0.12f), Rgb(0xc98a00, 0.8f));
}

// The hero swings at a slime on a meadow.
void PaintBattleHint(Painter& painter) {
    // The sky's gradient ends at y 60, just under the meadow's top edge at 70, so nearly its whole
    // range shows.
    painter.Fill(HintTile(), LinearGradient({0.0f, 256.0f}, Rgb(0x74c0fc), {0.0f, 60.0f}, Rgb(0xd0ebff)));
    // The box runs from -40 to 560 across, which puts its rounded top corners outside the picture
    // and leaves a straight horizon at y 70. The intersection keeps the tile's own rounded corners
    // at the bottom.
    painter.Fill(
        Shapes::Intersect(Shapes::RoundedBox(Rect{-40.0f, -40.0f, 600.0f, 110.0f}, 40.0f), HintTile()),
        LinearGradient({0.0f, 70.0f}, Rgb(0x69db7c), {0.0f, 0.0f}, Rgb(0x2b8a3e)));
    // Round ends add 22 pixels, so the body spans y 48 to 152 and overlaps the head, which starts
    // at 142.
    painter.Fill(Shapes::Segment({170.0f, 70.0f}, {170.0f, 130.0f}, 44.0f), Rgb(0x1c7ed6));
    painter.Fill(Shapes::Circle({170.0f, 168.0f}, 26.0f), Rgb(0xffd8a8));
    painter.Fill(Shapes::Segment({196.0f, 120.0f}, {268.0f, 196.0f}, 10.0f), Rgb(0xdee2e6));
    painter.Fill(Shapes::Segment({186.0f, 126.0f}, {206.0f, 106.0f}, 8.0f), Rgb(0xa5732f));
    // The mask begins at the ring's centre, x 300, so the right half remains as the trail of the
    // swing, trimmed to y 60 to 200. The slime is painted afterwards and covers part of it.
    painter.Fill(Shapes::Intersect(Shapes::Ring({300.0f, 120.0f}, 86.0f, 10.0f),
                                   Shapes::RoundedBox(Rect{300.0f, 60.0f, 120.0f, 140.0f}, 0.0f)),
                 Rgb(0xfff3bf, 0.9f));
    painter.Fill(Shapes::RoundedBox(Rect{330.0f, 60.0f, 110.0f, 80.0f}, 36.0f), Rgb(0xe03131));
    painter.Fill(Shapes::Circle({365.0f, 112.0f}, 9.0f), Color::White());
    painter.Fill(Shapes::Circle({405.0f, 112.0f}, 9.0f), Color::White());
    // Each pupil sits 2 pixels right of and below the middle of its eye.
    painter.Fill(Shapes::Circle({367.0f, 110.0f}, 4.0f), Color::Black());
    painter.Fill(Shapes::Circle({407.0f, 110.0f}, 4.0f), Color::Black());
}

// A pile of gold with a gem on top.
void PaintGoldHint(Painter& painter) {
    painter.Fill(HintTile(), LinearGradient({0.0f, 256.0f}, Rgb(0x5f3dc4), {0.0f, 0.0f}, Rgb(0x2b1a66)));
    // Rows of five, four and three, listed from the bottom up, so each higher row is painted over
    // the one beneath. Neighbours are about 60 apart and 68 wide, so they overlap slightly.
    const Vector2 coins[] = {{150.0f, 70.0f},  {210.0f, 64.0f},  {270.0f, 70.0f},  {330.0f, 66.0f},
                             {390.0f, 72.0f},  {180.0f, 112.0f}, {240.0f, 110.0f}, {300.0f, 114.0f},
                             {360.0f, 110.0f}, {210.0f, 152.0f}, {270.0f, 156.0f}, {330.0f, 150.0f}};
    for (const Vector2& coin : coins)
        PaintCoin(painter, coin, 34.0f);
    // The lower tip at (270, 160) falls within the middle coin of the top row, which makes the gem
    // rest on the pile.
    const std::vector<Vector2> gem = {
        {240.0f, 196.0f}, {256.0f, 222.0f}, {284.0f, 222.0f}, {300.0f, 196.0f}, {270.0f, 160.0f}};
    painter.Fill(Shapes::Polygon(gem),
                 LinearGradient({270.0f, 222.0f}, Rgb(0x99e9f2), {270.0f, 160.0f}, Rgb(0x1098ad)));
    painter.Fill(Shapes::Segment({240.0f, 196.0f}, {300.0f, 196.0f}, 2.0f), Color{1.0f, 1.0f, 1.0f, 0.6f});
}

// A summoning star over its pedestal, with sparks.
void PaintSummonHint(Painter& painter) {
    painter.Fill(HintTile(), LinearGradient({0.0f, 256.0f}, Rgb(0x862e9c), {0.0f, 0.0f}, Rgb(0x1a0b2e)));
    painter.Fill(Shapes::RoundedBox(Rect{176.0f, 24.0f, 160.0f, 36.0f}, 18.0f), Rgb(0x495057));
    painter.Fill(Shapes::RoundedBox(Rect{196.0f, 52.0f, 120.0f, 16.0f}, 8.0f), Rgb(0x868e96));
    const Shape star = Shapes::Star({256.0f, 150.0f}, 70.0f, 30.0f, 5);
    // The glow goes first; the star then covers its middle and leaves a soft rim 12 pixels wide.
    painter.Fill(Shapes::Grow(star, 12.0f), Rgb(0xffe066, 0.25f));
    painter.Fill(star, LinearGradient({256.0f, 220.0f}, Rgb(0xfff3bf), {256.0f, 80.0f}, Rgb(0xfab005)));
    const Vector2 sparks[] = {{120.0f, 200.0f}, {390.0f, 190.0f}, {150.0f, 90.0f}, {370.0f, 100.0f}};
    for (const Vector2& spark : sparks)
        painter.Fill(Shapes::Star(spark, 12.0f, 4.0f, 4), Rgb(0xfff9db));
}
}  // namespace

// Index 2 shares the default branch, so a value out of range also yields the summon picture.
Bitmap SpriteArt::PaintLoadingHint(int index) {
    Bitmap picture(HintWidth, HintHeight);
    Painter painter(picture);
    switch (index) {
        case 0:
            PaintBattleHint(painter);
            break;
        case 1:
            PaintGoldHint(painter);
            break;
        default:
            PaintSummonHint(painter);
            break;
    }
    return picture;
}

// A dark trough with a light rim; the fill sits inside it.
Bitmap SpriteArt::PaintGaugeFrame() {
    Bitmap picture(GaugeWidth, GaugeHeight);
    Painter painter(picture);
    // Inset by half a pixel to leave room for the soft edge inside the bitmap.
    const Shape trough = Shapes::RoundedBox(Rect{0.5f, 0.5f, GaugeWidth - 1.0f, GaugeHeight - 1.0f}, 15.0f);
    painter.Fill(trough, Rgb(0x1b1b24, 0.9f));
    painter.Fill(Shapes::Outline(trough, 2.5f), Rgb(0xced4da));
    return picture;
}

Bitmap SpriteArt::PaintGaugeFill() {
    Bitmap picture(GaugeWidth, GaugeHeight);
    Painter painter(picture);
    // The frame's rim covers 0.5 to 3 pixels from the edge, so the bar starts at 3 and just meets
    // it. Both bitmaps must keep the same size for this to line up.
    const Shape bar = Shapes::RoundedBox(Rect{3.0f, 3.0f, GaugeWidth - 6.0f, GaugeHeight - 6.0f}, 12.0f);
    painter.Fill(bar, LinearGradient({0.0f, 29.0f}, Rgb(0x8ce99a), {0.0f, 3.0f}, Rgb(0x2f9e44)));
    // A gloss over y 17 to 25, just above the bar's middle at 16; the intersection holds it within
    // the bar.
    painter.Fill(
        Shapes::Intersect(Shapes::RoundedBox(Rect{7.0f, 17.0f, GaugeWidth - 14.0f, 8.0f}, 4.0f), bar),
        Color{1.0f, 1.0f, 1.0f, 0.35f});
    return picture;
}

}  // namespace Content
