// One face per unit record, in the colours of the unit's body (docs/art.md).
#include <cstdint>

#include "content/Painter.h"
#include "content/hud/HudArt.h"

namespace Content::Hud {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;
using Engine::UI::Rect;

namespace {

// Selects the branch of PaintHead. The switch there has no default, so a value added here without
// its own case paints no head at all, only the backing disc and the rank mark.
enum class Head { Hero, Imp, Brute, Shooter, Gunner, Mage, Beast, Reaper, Crystal, Angel };
// Independent of the head shape: PaintRank draws its mark over whatever PaintHead left, and Normal
// adds nothing.
enum class Rank { Normal, Elite, Boss };

// Colours are packed as 0xRRGGBB and unpacked with Rgb in PaintHead. Which shapes a colour reaches
// depends on the head: Gunner paints `eyes` as one wide bar, and Crystal uses it for its outline.
struct FaceLook {
    std::string_view key;
    Head head;
    Rank rank;
    std::uint32_t main, second, eyes;
};

// PaintFace looks rows up by exact key. Variants of a unit share a head and differ in colours and
// rank: E_Tanker, E_Tanker_Elite and E_Tanker_Boss are all Brute.
constexpr FaceLook Looks[] = {
    {"Player", Head::Hero, Rank::Normal, 0x3b82f6, 0x7f4f24, 0x1e293b},
    {"E_Melee", Head::Imp, Rank::Normal, 0xe03131, 0x862e2e, 0xffd43b},
    {"E_Tanker", Head::Brute, Rank::Normal, 0x7048e8, 0x3b2a80, 0xff6b6b},
    {"E_Ranged", Head::Shooter, Rank::Normal, 0xf76707, 0x7c3a12, 0x8ce99a},
    {"E_Ranged_Tanker", Head::Gunner, Rank::Normal, 0x6b7a2a, 0x3d4614, 0xff922b},
    {"E_Tanker_Elite", Head::Brute, Rank::Elite, 0x4c2a9e, 0x1e1433, 0xff6b6b},
    {"E_Ranged_Elite", Head::Shooter, Rank::Elite, 0xff8c1a, 0x7c3a12, 0x8ce99a},
    {"E_Tanker_Boss", Head::Brute, Rank::Boss, 0x5c0f1a, 0x1a1a1a, 0xff4d4d},
    {"E_Melee_Boss", Head::Imp, Rank::Boss, 0xa61e2d, 0x1a1a1a, 0xffd43b},
    {"E_Ranged_Boss", Head::Shooter, Rank::Boss, 0x1f1f1f, 0x8a6d1a, 0xff922b},
    {"A_IceMage", Head::Mage, Rank::Normal, 0xa5d8ff, 0x1971c2, 0x1e293b},
    {"A_Nightmare", Head::Beast, Rank::Normal, 0x7b2cbf, 0x3c096c, 0xf783ac},
    {"A_Death", Head::Reaper, Rank::Normal, 0x0b4f4a, 0x12877f, 0x66d9e8},
    {"A_Icicle", Head::Crystal, Rank::Normal, 0xd0ebff, 0xffffff, 0x4dabf7},
    {"A_AngelMage", Head::Angel, Rank::Normal, 0xf8f9fa, 0xfff3bf, 0x1e293b},
};

// Horizontally the middle of the 96-pixel picture, but 4 below it vertically. A radius of 27 spans
// y 17 to 71, which leaves room above for horns, halo and the crown that starts at y 76.
const Vector2 Centre(48.0f, 44.0f);

// `spread` is half the distance between the eyes, measured from the middle x of 48: a spread of 11
// puts them at x 37 and 59.
void PaintEyes(Painter& painter, Color eyes, float y, float spread) {
    painter.Fill(Shapes::Circle({48.0f - spread, y}, 5.0f), eyes);
    painter.Fill(Shapes::Circle({48.0f + spread, y}, 5.0f), eyes);
}

// Later fills cover earlier ones, so the order inside each case is part of the picture. Larger y
// is higher on the face.
void PaintHead(Painter& painter, const FaceLook& look) {
    const Color main = Rgb(look.main), second = Rgb(look.second), eyes = Rgb(look.eyes);
    const Color skin = Rgb(0xffd8a8);
    switch (look.head) {
        case Head::Hero:
            painter.Fill(Shapes::Circle(Centre, 27.0f), skin);
            // The notch at (48, 60) keeps the lower edge above the eyes: at x 38 that edge is at
            // about y 56, while the eye ends at y 49.
            painter.Fill(
                Shapes::Polygon(
                    {{20.0f, 50.0f}, {26.0f, 74.0f}, {70.0f, 74.0f}, {76.0f, 50.0f}, {48.0f, 60.0f}}),
                second);
            painter.Fill(Shapes::RoundedBox(Rect{26.0f, 12.0f, 44.0f, 10.0f}, 4.0f), Rgb(0xffd43b));
            PaintEyes(painter, eyes, 44.0f, 10.0f);
            break;
        case Head::Imp:
            painter.Fill(Shapes::Polygon({{22.0f, 56.0f}, {16.0f, 84.0f}, {34.0f, 64.0f}}), second);
            painter.Fill(Shapes::Polygon({{74.0f, 56.0f}, {80.0f, 84.0f}, {62.0f, 64.0f}}), second);
            // Painted after the two triangles so that it hides their inner corners and they seem
            // to grow from behind the head.
            painter.Fill(Shapes::Circle(Centre, 28.0f), main);
            PaintEyes(painter, eyes, 46.0f, 11.0f);
            break;
        case Head::Brute:
            painter.Fill(Shapes::RoundedBox(Rect{18.0f, 14.0f, 60.0f, 58.0f}, 10.0f), main);
            painter.Fill(Shapes::RoundedBox(Rect{18.0f, 52.0f, 60.0f, 10.0f}, 4.0f), second);
            PaintEyes(painter, eyes, 42.0f, 12.0f);
            painter.Fill(Shapes::Segment({36.0f, 26.0f}, {60.0f, 26.0f}, 4.0f), second);
            break;
        case Head::Shooter:
            painter.Fill(Shapes::Polygon({{14.0f, 12.0f}, {48.0f, 86.0f}, {82.0f, 12.0f}}), second);
            painter.Fill(Shapes::Circle({48.0f, 40.0f}, 20.0f), main);
            // Covers all but the rim of the disc before it, leaving a ring of `main` 5 wide (20 -
            // 15). The eyes must stay within radius 15 to show against the dark.
            painter.Fill(Shapes::Circle({48.0f, 40.0f}, 15.0f), Rgb(0x212529));
            PaintEyes(painter, eyes, 42.0f, 7.0f);
            break;
        case Head::Gunner:
            painter.Fill(Shapes::RoundedBox(Rect{16.0f, 14.0f, 64.0f, 52.0f}, 16.0f), main);
            painter.Fill(Shapes::RoundedBox(Rect{24.0f, 36.0f, 48.0f, 12.0f}, 5.0f), eyes);
            painter.Fill(Shapes::RoundedBox(Rect{16.0f, 58.0f, 64.0f, 10.0f}, 4.0f), second);
            break;
        case Head::Mage:
            painter.Fill(Shapes::Circle({48.0f, 38.0f}, 24.0f), skin);
            painter.Fill(Shapes::Polygon({{14.0f, 52.0f}, {60.0f, 92.0f}, {82.0f, 52.0f}}), second);
            // Hides the straight base of the triangle above, which lies at y 52 inside this box's
            // 48 to 57. The eyes end at y 43, just below it.
            painter.Fill(Shapes::RoundedBox(Rect{12.0f, 48.0f, 72.0f, 9.0f}, 4.0f), main);
            PaintEyes(painter, eyes, 38.0f, 9.0f);
            break;
        case Head::Beast:
            painter.Fill(Shapes::Polygon({{20.0f, 50.0f}, {24.0f, 86.0f}, {40.0f, 62.0f}}), second);
            painter.Fill(Shapes::Polygon({{76.0f, 50.0f}, {72.0f, 86.0f}, {56.0f, 62.0f}}), second);
            painter.Fill(Shapes::Circle(Centre, 27.0f), main);
            // Spans y 18 to 42, so it stays clear of the eyes, whose lower edge is at y 45.
            painter.Fill(Shapes::Circle({48.0f, 30.0f}, 12.0f), second);
            PaintEyes(painter, eyes, 50.0f, 11.0f);
            break;
        case Head::Reaper:
            painter.Fill(Shapes::Polygon({{12.0f, 10.0f}, {48.0f, 88.0f}, {84.0f, 10.0f}}), main);
            painter.Fill(Shapes::Circle({48.0f, 40.0f}, 17.0f), Rgb(0xe9ecef));
            // A fixed dark colour, to stand out on the pale disc, instead of the look's own eye
            // colour.
            PaintEyes(painter, Rgb(0x212529), 42.0f, 7.0f);
            // Traces the same three points as the fill at the start of this case; move both
            // together or the edge leaves the shape.
            painter.Fill(
                Shapes::Outline(Shapes::Polygon({{12.0f, 10.0f}, {48.0f, 88.0f}, {84.0f, 10.0f}}), 3.0f),
                second);
            break;
        case Head::Crystal:
            // The gradient runs between the polygon's own top (y 88) and bottom (y 8), so `second`
            // is reached at the upper tip and `main` at the lower one.
            painter.Fill(Shapes::Polygon({{48.0f, 88.0f}, {72.0f, 48.0f}, {48.0f, 8.0f}, {24.0f, 48.0f}}),
                         LinearGradient({0.0f, 88.0f}, second, {0.0f, 8.0f}, main));
            painter.Fill(
                Shapes::Outline(
                    Shapes::Polygon({{48.0f, 88.0f}, {72.0f, 48.0f}, {48.0f, 8.0f}, {24.0f, 48.0f}}), 2.5f),
                eyes);
            break;
        case Head::Angel:
            // Goes first so that the head covers its lower part: the ring reaches down to y 64 and
            // the head's disc up to y 70.
            painter.Fill(Shapes::Ring({48.0f, 80.0f}, 16.0f, 4.0f), Rgb(0xfcc419));
            painter.Fill(Shapes::Circle(Centre, 26.0f), skin);
            painter.Fill(
                Shapes::Polygon(
                    {{22.0f, 48.0f}, {26.0f, 70.0f}, {70.0f, 70.0f}, {74.0f, 48.0f}, {48.0f, 58.0f}}),
                second);
            PaintEyes(painter, eyes, 42.0f, 10.0f);
            break;
    }
}

// Runs after the head, so its gold shapes lie on top of anything they meet.
void PaintRank(Painter& painter, Rank rank) {
    const Color gold = Rgb(0xfcc419);
    if (rank == Rank::Elite) {
        // The two triangles mirror each other about x 48: 8 pairs with 88 and 20 with 76. Change
        // them as a pair.
        painter.Fill(Shapes::Polygon({{8.0f, 20.0f}, {20.0f, 32.0f}, {20.0f, 12.0f}}), gold);
        painter.Fill(Shapes::Polygon({{88.0f, 20.0f}, {76.0f, 32.0f}, {76.0f, 12.0f}}), gold);
    } else if (rank == Rank::Boss) {
        // A flat base at y 76 with three points above it. It clears the Brute and Imp heads, which
        // end at y 72, and hides the tip of the Shooter's triangle at (48, 86).
        painter.Fill(Shapes::Polygon({{28.0f, 76.0f},
                                      {28.0f, 92.0f},
                                      {38.0f, 84.0f},
                                      {48.0f, 94.0f},
                                      {58.0f, 84.0f},
                                      {68.0f, 92.0f},
                                      {68.0f, 76.0f}}),
                     gold);
    }
}

}  // namespace

Bitmap HudArt::PaintFace(std::string_view unitKey) {
    Bitmap picture(FaceSize, FaceSize);
    Painter painter(picture);
    const FaceLook* look = nullptr;
    // The search does not stop at a match, so if a key were listed twice the later row would win.
    for (const FaceLook& candidate : Looks)
        if (candidate.key == unitKey) look = &candidate;
    // Static, so that `look` can point at it just as it points into the table.
    static constexpr FaceLook Unknown{"", Head::Brute, Rank::Normal, 0x868e96, 0x495057, 0xf8f9fa};
    if (look == nullptr) look = &Unknown;
    // A soft disc behind the head keeps the face readable on any slot colour.
    painter.Fill(Shapes::Circle({48.0f, 48.0f}, 46.0f), Color{0.0f, 0.0f, 0.0f, 0.25f});
    // Rank comes last; painted before the head, the crown would lose its middle to the Shooter's
    // tall triangle.
    PaintHead(painter, *look);
    PaintRank(painter, look->rank);
    return picture;
}

}  // namespace Content::Hud
