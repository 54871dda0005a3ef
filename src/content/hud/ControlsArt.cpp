// The controls' pictures: the joystick, the round skill-button frames, one icon per skill and one
// silhouette per gun type and weapon type.
#include "content/hud/ControlsArt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "content/Painter.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"

namespace Content::Hud {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;

namespace {

constexpr float Pi = 3.14159265f;

// Half the size on both axes: 256 gives (128, 128). The painters here write most other coordinates
// as plain pixel numbers, so changing a size constant moves this centre but doesn't scale the
// shapes round it.
Vector2 Centre(int size) {
    return Vector2(static_cast<float>(size) * 0.5f);
}

// The layers go from back to front: a faint dark disc, a strong outer ring, a weak inner ring,
// then the ticks. The disc's radius of 124 leaves 4 of the 128 pixels from centre to edge free, so
// the round edge isn't cut off.
Bitmap PaintJoypadRing() {
    const int size = ControlsArt::JoypadRingSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Vector2 c = Centre(size);
    painter.Fill(Shapes::Circle(c, 124.0f), Color{0.05f, 0.07f, 0.12f, 0.35f});
    painter.Fill(Shapes::Ring(c, 118.0f, 6.0f), Color{1.0f, 1.0f, 1.0f, 0.75f});
    painter.Fill(Shapes::Ring(c, 60.0f, 2.0f), Color{1.0f, 1.0f, 1.0f, 0.25f});
    // Four ticks show the directions the stick reads.
    for (int i = 0; i < 4; ++i) {
        // Quarter turns, with sine for x and cosine for y so that the first tick is at the top: i
        // = 0 gives (0, 1), i = 1 gives (1, 0) on the right, then the bottom and the left.
        const float a = static_cast<float>(i) * Pi * 0.5f;
        const Vector2 dir(std::sin(a), std::cos(a));
        // (dir.y, -dir.x) is dir turned by a quarter, so the base is 18 wide whichever way the
        // tick lies. The base sits at distance 108 and the tip at 96, so the ticks point inwards:
        // the top one has corners (137, 236), (119, 236) and (128, 224).
        painter.Fill(Shapes::Polygon({c + dir * 108.0f + Vector2(dir.y, -dir.x) * 9.0f,
                                      c + dir * 108.0f - Vector2(dir.y, -dir.x) * 9.0f, c + dir * 96.0f}),
                     Color{1.0f, 1.0f, 1.0f, 0.7f});
    }
    return picture;
}

Bitmap PaintJoypadKnob() {
    const int size = ControlsArt::JoypadKnobSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Vector2 c = Centre(size);
    // The gradient runs from y = 124 to y = 4, the exact span of a disc of radius 60 round (64,
    // 64), so both end colours are reached at the rim.
    painter.Fill(Shapes::Circle(c, 60.0f),
                 LinearGradient({64.0f, 124.0f}, Rgb(0xf1f3f5), {64.0f, 4.0f}, Rgb(0x868e96)));
    painter.Fill(Shapes::Ring(c, 57.0f, 4.0f), Rgb(0x495057, 0.8f));
    // The highlight lies 14 left of and 16 above the centre, and comes last so that the disc's
    // gradient doesn't hide it.
    painter.Fill(Shapes::Circle({50.0f, 80.0f}, 14.0f), Color{1.0f, 1.0f, 1.0f, 0.5f});
    return picture;
}

/// A round button: a gradient disc inside a ring; pressed ones glow warm.
Bitmap PaintButton(bool pressed) {
    const int size = ControlsArt::ButtonSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Vector2 c = Centre(size);
    // With a size of 160 this is 156, so the gradient runs from 156 down to 4, slightly past the
    // disc, which spans 154 to 6.
    const float top = static_cast<float>(size) - 4.0f;
    // The dark disc is 4 pixels wider than the coloured one painted over it, and those 4 pixels
    // remain as a soft rim.
    painter.Fill(Shapes::Circle(c, 78.0f), Color{0.0f, 0.0f, 0.0f, 0.35f});
    painter.Fill(Shapes::Circle(c, 74.0f),
                 pressed ? LinearGradient({80.0f, top}, Rgb(0xffd8a8), {80.0f, 4.0f}, Rgb(0xe8590c))
                         : LinearGradient({80.0f, top}, Rgb(0x4dabf7), {80.0f, 4.0f}, Rgb(0x1c3d7a)));
    // Both states use the same radii and differ in colour alone, so swapping one picture for the
    // other doesn't make the button jump.
    painter.Fill(Shapes::Ring(c, 71.0f, 6.0f), pressed ? Rgb(0xfff4e6) : Rgb(0xd0ebff));
    return picture;
}

// Starts from the finished resting button and paints on top of it, so a change to PaintButton's
// disc or ring shows here too.
Bitmap PaintSwapButton() {
    Bitmap picture = PaintButton(false);
    Painter painter(picture);
    const Color arrow = Rgb(0xffffff);
    // Two arrows chasing each other round the middle.
    for (const float sign : {1.0f, -1.0f}) {
        // The sign turns the whole arrow by half a turn round (80, 80). With 1 the shaft runs
        // right along y = 94 from x = 46 to 106; with -1 it runs left along y = 66 from x = 114 to
        // 54.
        const Vector2 from(80.0f - 34.0f * sign, 80.0f + 14.0f * sign);
        const Vector2 to(80.0f + 26.0f * sign, 80.0f + 14.0f * sign);
        painter.Fill(Shapes::Segment(from, to, 9.0f), arrow);
        // The head's base lies 2 pixels behind the shaft's end, so the two overlap without a seam.
        // The tips come out at x = 122 and x = 38.
        painter.Fill(Shapes::Polygon({to + Vector2(16.0f * sign, 0.0f), to + Vector2(-2.0f * sign, 15.0f),
                                      to + Vector2(-2.0f * sign, -15.0f)}),
                     arrow);
    }
    return picture;
}

// A plain white disc, so a tint shows as it is. It borrows the knob's size of 128, here and in
// Pictures, so resizing the knob resizes this picture too while the radius stays 62.
Bitmap PaintRadialGuage() {
    Bitmap picture(ControlsArt::JoypadKnobSize, ControlsArt::JoypadKnobSize);
    Painter painter(picture);
    painter.Fill(Shapes::Circle(Centre(ControlsArt::JoypadKnobSize), 62.0f), Color::White());
    return picture;
}

// Skill icons: a tinted tile with a white motif that names what the skill does; the small pips
// at the bottom tell apart the numbered variants of one family.
enum class Motif { Bullets, Spread, Burst, Spray, Heavy, Crosshair, Blades, Wave, Frost, Shield, Flame };

// One row of the icon table. PaintSkillIcon turns it into a picture, and Pictures makes its path
// from the key.
struct SkillIconRecipe {
    // Appended to SkillIconPrefix, so "SK_RV_1" is registered as "Textures/SkillIcons/SK_RV_1".
    const char* key;
    // The tile's colour at the top; `to` is the one at the bottom.
    std::uint32_t from;
    std::uint32_t to;
    Motif motif;
    // How many dots to paint under the motif; 0 paints none.
    int pips;
};

// Pictures walks this table, so a new row is registered without further code. Rows of one family,
// such as SK_DB to SK_DB_4, share colours and motif, which leaves the pips as the one thing that
// tells them apart.
constexpr SkillIconRecipe SkillIcons[] = {
    {"SK_RV", 0xffa94d, 0xd9480f, Motif::Bullets, 0},
    {"SK_RV_1", 0xffa94d, 0xd9480f, Motif::Bullets, 1},
    {"SK_RV_2", 0xffa94d, 0xd9480f, Motif::Bullets, 2},
    {"SK_RV_3", 0xffa94d, 0xd9480f, Motif::Bullets, 3},
    {"SK_SG", 0xff8787, 0xc92a2a, Motif::Spread, 0},
    {"SK_AR", 0x69db7c, 0x2b8a3e, Motif::Burst, 0},
    {"SK_SM", 0x66d9e8, 0x0b7285, Motif::Spray, 0},
    {"SK_MG", 0xadb5bd, 0x343a40, Motif::Heavy, 0},
    {"SK_RF", 0x91a7ff, 0x364fc7, Motif::Crosshair, 0},
    {"SK_DB", 0xe599f7, 0x862e9c, Motif::Blades, 0},
    {"SK_DB_1", 0xe599f7, 0x862e9c, Motif::Blades, 1},
    {"SK_DB_2", 0xe599f7, 0x862e9c, Motif::Blades, 2},
    {"SK_DB_3", 0xe599f7, 0x862e9c, Motif::Blades, 3},
    {"SK_DB_4", 0xe599f7, 0x862e9c, Motif::Blades, 4},
    {"SK_SonicWave", 0x74c0fc, 0x1864ab, Motif::Wave, 0},
    {"SK_Blizzard", 0xd0ebff, 0x339af0, Motif::Frost, 0},
    {"SK_Barrier", 0xffe066, 0xe67700, Motif::Shield, 0},
    {"SK_Incinerate", 0xffc078, 0xc92a2a, Motif::Flame, 0},
};

// Paints over the tile that is already there, in the pixels of a 96-pixel icon. A new Motif needs
// its own case, since there is no default to fall back on.
void PaintMotif(Painter& painter, Motif motif) {
    const Color white = Color::White();
    // 4 pixels above the tile's middle, which leaves room for the pips at the bottom.
    const Vector2 c(48.0f, 52.0f);
    switch (motif) {
        case Motif::Bullets:
            for (int i = 0; i < 3; ++i) {
                // Three columns at x = 28, 48 and 68, even on both sides of the middle.
                const float x = 28.0f + static_cast<float>(i) * 20.0f;
                painter.Fill(Shapes::Segment({x, 34.0f}, {x, 62.0f}, 10.0f), white);
                painter.Fill(Shapes::Circle({x, 66.0f}, 5.0f), white);
            }
            break;
        case Motif::Spread:
            // Angles in radians from straight up, about 29 degrees to each side. All three lines
            // start at (48, 26); the middle one ends at (48, 72), the right one near (67, 66).
            for (const float a : {-0.5f, 0.0f, 0.5f})
                painter.Fill(
                    Shapes::Segment({48.0f, 26.0f},
                                    {48.0f + std::sin(a) * 40.0f, 26.0f + std::cos(a) * 46.0f}, 7.0f),
                    white);
            break;
        case Motif::Burst:
            for (int i = 0; i < 3; ++i) {
                const float y = 36.0f + static_cast<float>(i) * 14.0f;
                // Each line is 14 higher and starts 6 further right than the last, from x = 22 to
                // x = 34, while all end at x = 74. That staggers the left ends like shots in a
                // row.
                painter.Fill(Shapes::Segment({22.0f + static_cast<float>(i) * 6.0f, y}, {74.0f, y}, 6.0f),
                             white);
            }
            break;
        case Motif::Spray:
            for (int i = 0; i < 7; ++i) {
                // Steps of 0.9 radians with a growing radius make a spiral: the first dot is 8
                // from the centre, the seventh 29. The last angle is 5.4, short of a full turn, so
                // the dots don't line up.
                const float a = static_cast<float>(i) * 0.9f;
                painter.Fill(
                    Shapes::Circle(
                        c + Vector2(std::cos(a), std::sin(a)) * (8.0f + static_cast<float>(i) * 3.5f), 5.0f),
                    white);
            }
            break;
        case Motif::Heavy:
            painter.Fill(Shapes::RoundedBox({18.0f, 42.0f, 60.0f, 20.0f}, 6.0f), white);
            painter.Fill(Shapes::Segment({60.0f, 52.0f}, {80.0f, 52.0f}, 8.0f), white);
            // Spans y = 26 to 44 and so reaches 2 pixels into the body, which starts at 42; the
            // parts join into one silhouette.
            painter.Fill(Shapes::RoundedBox({30.0f, 26.0f, 16.0f, 18.0f}, 3.0f), white);
            break;
        case Motif::Crosshair:
            painter.Fill(Shapes::Ring(c, 24.0f, 6.0f), white);
            // The lines reach 34 from the centre, past the ring's radius of 24, so they stick out
            // on all four sides.
            painter.Fill(Shapes::Segment({48.0f, 18.0f}, {48.0f, 86.0f}, 5.0f), white);
            painter.Fill(Shapes::Segment({14.0f, 52.0f}, {82.0f, 52.0f}, 5.0f), white);
            break;
        case Motif::Blades:
            // The two blades mirror each other about x = 48: corner 22 answers 74, and 76 answers
            // 20. Move a corner in both lists to keep the cross even.
            painter.Fill(Shapes::Polygon({{22.0f, 24.0f}, {30.0f, 22.0f}, {76.0f, 80.0f}, {68.0f, 82.0f}}),
                         white);
            painter.Fill(Shapes::Polygon({{74.0f, 24.0f}, {66.0f, 22.0f}, {20.0f, 80.0f}, {28.0f, 82.0f}}),
                         white);
            break;
        case Motif::Wave:
            for (int i = 0; i < 3; ++i) {
                const Shape ring = Shapes::Ring({28.0f, 52.0f}, 16.0f + static_cast<float>(i) * 16.0f, 6.0f);
                // The wedge has its tip at the rings' centre and opens to the right, so it cuts
                // rings of radius 16, 32 and 48 down to arcs that spread from one point.
                painter.Fill(
                    Shapes::Intersect(ring, Shapes::Polygon({{28.0f, 52.0f}, {96.0f, 96.0f}, {96.0f, 8.0f}})),
                    white);
            }
            break;
        case Motif::Frost:
            for (int i = 0; i < 3; ++i) {
                // Steps of 60 degrees. Each line runs through the centre to both sides, so three
                // lines give the six arms.
                const float a = static_cast<float>(i) * Pi / 3.0f;
                const Vector2 d(std::sin(a) * 32.0f, std::cos(a) * 32.0f);
                painter.Fill(Shapes::Segment(c - d, c + d, 6.0f), white);
            }
            painter.Fill(Shapes::Circle(c, 8.0f), white);
            break;
        case Motif::Shield:
            painter.Fill(Shapes::Polygon({{24.0f, 76.0f},
                                          {48.0f, 84.0f},
                                          {72.0f, 76.0f},
                                          {70.0f, 46.0f},
                                          {48.0f, 20.0f},
                                          {26.0f, 46.0f}}),
                         white);
            break;
        case Motif::Flame:
            // The corner at (40, 50) dips inwards between the main tip at (48, 86) and the smaller
            // one at (30, 58), which makes two tongues.
            painter.Fill(Shapes::Polygon({{48.0f, 86.0f},
                                          {66.0f, 58.0f},
                                          {70.0f, 38.0f},
                                          {58.0f, 22.0f},
                                          {38.0f, 22.0f},
                                          {26.0f, 38.0f},
                                          {30.0f, 58.0f},
                                          {40.0f, 50.0f}}),
                         white);
            break;
    }
}

// The order matters: the motif and the pips are painted over the tile and would vanish under it.
Bitmap PaintSkillIcon(const SkillIconRecipe& recipe) {
    const int size = ControlsArt::IconSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Shape tile = Shapes::Circle(Centre(size), 46.0f);
    painter.Fill(tile, LinearGradient({48.0f, 94.0f}, Rgb(recipe.from), {48.0f, 2.0f}, Rgb(recipe.to)));
    PaintMotif(painter, recipe.motif);
    for (int i = 0; i < recipe.pips; ++i) {
        // Centres the row on x = 48 with 11 pixels between dots: two pips land at 42.5 and 53.5,
        // three at 37, 48 and 59. The half step is taken in floats, because whole-number division
        // would push even counts off centre. Four pips span 31.5 to 64.5, still on the tile.
        const float x = 48.0f + (static_cast<float>(i) - static_cast<float>(recipe.pips - 1) * 0.5f) * 11.0f;
        painter.Fill(Shapes::Circle({x, 13.0f}, 4.0f), Rgb(0xfff3bf));
    }
    return picture;
}

// Gun silhouettes from a few proportions, muzzle to the right.
struct GunShape {
    float barrel;    // length of the barrel beyond the body
    float body;      // body length
    float height;    // body height
    float magazine;  // 0: none
    bool stock;
    bool scope;
};

// Paints the parts in one metal colour so that overlaps merge into a single outline. The grip is
// on all guns; magazine, stock and scope depend on the shape.
Bitmap PaintGun(const GunShape& gun) {
    const int size = ControlsArt::IconSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Color dark = Rgb(0x212529);
    const Color metal = Rgb(0xdee2e6);
    // Centres body and barrel together on x = 48. Handgun has 30 + 8 = 38, so its body starts at
    // 29 and its muzzle is at 67.
    const float left = 48.0f - (gun.body + gun.barrel) * 0.5f;
    const float y = 50.0f;
    painter.Fill(Shapes::RoundedBox({left, y, gun.body, gun.height}, 3.0f), metal);
    // The barrel's middle line runs 5 pixels below the body's top edge, whatever the height: for
    // Handgun at y = 50 + 14 - 5 = 59.
    painter.Fill(Shapes::Segment({left + gun.body, y + gun.height - 5.0f},
                                 {left + gun.body + gun.barrel, y + gun.height - 5.0f}, 6.0f),
                 metal);
    // The grip drops 22 pixels, and its foot is shifted 4 to the left, so it leans back from the
    // muzzle.
    painter.Fill(
        Shapes::Polygon({{left + 4.0f, y}, {left + 16.0f, y}, {left + 12.0f, y - 22.0f}, {left, y - 22.0f}}),
        metal);
    // The magazine starts 45 percent along the body and leans forward by 4. For AssaultRifle,
    // whose body starts at 18, that is x = 35.1, and it reaches down to y = 32.
    if (gun.magazine > 0.0f)
        painter.Fill(Shapes::Polygon({{left + gun.body * 0.45f, y},
                                      {left + gun.body * 0.45f + 10.0f, y},
                                      {left + gun.body * 0.45f + 14.0f, y - gun.magazine},
                                      {left + gun.body * 0.45f + 4.0f, y - gun.magazine}}),
                     metal);
    if (gun.stock)
        painter.Fill(Shapes::Polygon({{left, y + gun.height},
                                      {left, y + 2.0f},
                                      {left - 16.0f, y - 8.0f},
                                      {left - 16.0f, y + gun.height}}),
                     metal);
    // Leaves 2 pixels between body and scope so that they don't melt into one block. For
    // SniperRifle the scope spans x = 23.8 to 49.8 and y = 63 to 71.
    if (gun.scope)
        painter.Fill(Shapes::RoundedBox({left + gun.body * 0.3f, y + gun.height + 2.0f, 26.0f, 8.0f}, 4.0f),
                     metal);
    // Painted after the metal, which would otherwise cover it.
    painter.Fill(Shapes::Circle({left + 10.0f, y + gun.height * 0.5f}, 2.5f), dark);
    return picture;
}

Bitmap PaintTwinBlades() {
    const int size = ControlsArt::IconSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Color metal = Rgb(0xdee2e6);
    // The sign mirrors blade and guard about x = 48. Each pass paints both parts of one weapon, so
    // the second weapon lies over the first where they cross.
    for (const float sign : {1.0f, -1.0f}) {
        painter.Fill(Shapes::Polygon({{48.0f - 26.0f * sign, 18.0f},
                                      {48.0f - 20.0f * sign, 16.0f},
                                      {48.0f + 24.0f * sign, 80.0f},
                                      {48.0f + 14.0f * sign, 78.0f}}),
                     metal);
        painter.Fill(Shapes::Segment({48.0f - 34.0f * sign, 26.0f}, {48.0f - 14.0f * sign, 12.0f}, 6.0f),
                     Rgb(0xf59f00));
    }
    return picture;
}

// The picture for the "NONE" weapon type: a ring with a plus, at half alpha so it looks fainter
// than a real weapon.
Bitmap PaintEmptySlot() {
    const int size = ControlsArt::IconSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    painter.Fill(Shapes::Ring(Centre(size), 36.0f, 5.0f), Color{1.0f, 1.0f, 1.0f, 0.5f});
    painter.Fill(Shapes::Segment({48.0f, 34.0f}, {48.0f, 62.0f}, 6.0f), Color{1.0f, 1.0f, 1.0f, 0.5f});
    painter.Fill(Shapes::Segment({34.0f, 48.0f}, {62.0f, 48.0f}, 6.0f), Color{1.0f, 1.0f, 1.0f, 0.5f});
    return picture;
}

// Values follow the struct's order: barrel, body, height, magazine, stock, scope. Several icons
// share each shape except MachineGun, so an edit here can change both a gun-type and a weapon-type
// picture.
constexpr GunShape Handgun{8.0f, 30.0f, 14.0f, 0.0f, false, false};
constexpr GunShape Shotgun{34.0f, 30.0f, 12.0f, 0.0f, true, false};
constexpr GunShape AssaultRifle{22.0f, 38.0f, 14.0f, 18.0f, true, false};
constexpr GunShape SubMachineGun{12.0f, 32.0f, 16.0f, 22.0f, false, false};
constexpr GunShape MachineGun{24.0f, 44.0f, 18.0f, 12.0f, true, false};
constexpr GunShape SniperRifle{34.0f, 36.0f, 11.0f, 10.0f, true, true};

// What the atlas needs for one picture. The size is given apart from the painter, so it has to
// match the bitmap that paint returns.
struct Picture {
    std::string path;
    Engine::Vector2Int size;
    std::function<Bitmap()> paint;
};

// The single list behind RegisterAll and Paths. It holds painters, not pixels, so building it
// again on each call paints nothing.
std::vector<Picture> Pictures() {
    using A = ControlsArt;
    const Engine::Vector2Int icon(A::IconSize), button(A::ButtonSize);
    // The inner lambda copies the shape because it runs long after this call's locals are gone.
    const auto gun = [icon](std::string path, GunShape shape) {
        return Picture{std::move(path), icon, [shape] { return PaintGun(shape); }};
    };
    std::vector<Picture> pictures = {
        {std::string(A::JoypadRing), Engine::Vector2Int(A::JoypadRingSize), PaintJoypadRing},
        {std::string(A::JoypadKnob), Engine::Vector2Int(A::JoypadKnobSize), PaintJoypadKnob},
        {std::string(A::BtnSkill), button, [] { return PaintButton(false); }},
        {std::string(A::BtnSkillOn), button, [] { return PaintButton(true); }},
        {std::string(A::BtnSwap), button, PaintSwapButton},
        {std::string(A::RadialGuage), Engine::Vector2Int(A::JoypadKnobSize), PaintRadialGuage},
    };
    for (const SkillIconRecipe& recipe : SkillIcons)
        pictures.push_back({std::string(A::SkillIconPrefix) + recipe.key, icon,
                            [recipe] { return PaintSkillIcon(recipe); }});
    const std::string guns(A::GunIconPrefix);
    // std::pair turns the literals into plain const char pointers, so codes of different length
    // still give one pair type, which the braced list needs.
    for (auto [code, shape] :
         {std::pair{"HG", Handgun}, std::pair{"SG", Shotgun}, std::pair{"AR", AssaultRifle},
          std::pair{"SMG", SubMachineGun}, std::pair{"RF", SniperRifle}})
        pictures.push_back(gun(guns + code, shape));
    // The same silhouettes under a second set of names. A name is part of the registered path
    // exactly as spelled here, so "AssultRifle" can't be changed without changing its path.
    const std::string weapons(A::WeaponTypeIconPrefix);
    for (auto [name, shape] : {std::pair{"Revolver", Handgun}, std::pair{"ShotGun", Shotgun},
                               std::pair{"AssultRifle", AssaultRifle}, std::pair{"SMG", SubMachineGun},
                               std::pair{"MachineGun", MachineGun}, std::pair{"Rifle", SniperRifle}})
        pictures.push_back(gun(weapons + name, shape));
    // These two have painters of their own, as a GunShape can't describe them.
    pictures.push_back({weapons + "DuelBlade", icon, PaintTwinBlades});
    pictures.push_back({weapons + "NONE", icon, PaintEmptySlot});
    return pictures;
}

}  // namespace

void ControlsArt::RegisterAll() {
    // Packed once per process and painted when a renderer first reads the texture; later calls
    // (after a facade reset) register the same sprites again.
    static std::vector<std::pair<std::string, std::shared_ptr<const Engine::UI::Sprite>>> packed;
    // Empty only until the first call has filled it; after that just the loop at the end runs.
    if (packed.empty()) {
        Engine::UI::SpriteAtlas atlas;
        for (Picture& picture : Pictures())
            atlas.Add(picture.path, picture.size, std::move(picture.paint));
        // Has to come before the Load calls, which fetch by path the sprites of the pictures added
        // above.
        atlas.Build("ControlsArt");
        // The first list was a temporary that ended with its loop and had its painters moved out,
        // so a new one supplies the paths.
        for (const Picture& picture : Pictures())
            packed.emplace_back(picture.path, Engine::UI::Sprites::Load(picture.path));
    }
    for (const auto& [path, sprite] : packed)
        Engine::UI::Sprites::Register(path, *sprite);
}

// Reads the same list that RegisterAll packs, so a picture added to Pictures appears in both.
// Nothing is painted or registered here.
std::vector<std::string> ControlsArt::Paths() {
    std::vector<std::string> paths;
    for (const Picture& picture : Pictures())
        paths.push_back(picture.path);
    return paths;
}

}  // namespace Content::Hud
