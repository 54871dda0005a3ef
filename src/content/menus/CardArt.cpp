/*
 * Paints the menus' frames, buttons, slider bars, faces and weapon pictures in code and registers
 * them under sprite paths. The first RegisterAll packs them into an atlas and keeps the sprites in
 * a static list; later calls only register that list again. Each call also adds the weapon and
 * currency icons as further names for existing pictures. Paths builds its list from the same
 * tables, so a new table row reaches both, but a path written out by hand has to be added in both
 * places.
 */
#include "content/menus/CardArt.h"

#include "content/hud/HudArt.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "content/Painter.h"
#include "content/SpriteArt.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprites.h"

namespace Content::Menus {

namespace {
using Engine::Color;
using Engine::Vector2;
using Engine::UI::Bitmap;
using Engine::UI::Rect;

// The painters mix S with fixed coordinates laid out around a centre of 32, so a change of
// CardArt::Size means redrawing those shapes too.
constexpr int S = CardArt::Size;
// This table, RarityNames and RarityCodes share one order. Index 4, for example, is 0xe5a440,
// "Legend" and "L", so rows must be added or moved in all three together.
constexpr std::uint32_t RarityColours[] = {0xe7e7e7, 0xba7f59, 0x2acf46, 0x5094c6,
                                           0xe5a440, 0xcb3fdb, 0xe54c37};
constexpr const char* RarityNames[] = {"Normal", "Superior", "Magic", "Rare", "Legend", "Epic", "Ancient"};
constexpr const char* RarityCodes[] = {"N", "S", "M", "R", "L", "E", "A"};
// PaintWeapon branches on these codes. A new one without a branch of its own gets the plain long
// gun with a wooden grip and stock.
constexpr const char* WeaponKinds[] = {"RV", "SG", "AR", "RF", "MG", "SM", "DB"};
constexpr const char* FaceUnits[] = {"A_IceMage",   "A_Nightmare", "A_Death",
                                     "A_AngelMage", "A_Icicle",    "Player"};

// One button picture: the last part of its path and the two ends of its vertical gradient. The
// lower colour also draws the outline.
struct ButtonLook {
    const char* name;
    std::uint32_t top;
    std::uint32_t bottom;
};
constexpr ButtonLook Buttons[] = {
    {"Btn_Blue", 0x4dabf7, 0x1864ab},   {"Btn_Green", 0x69db7c, 0x2b8a3e},  {"Btn_Red", 0xff8787, 0xc92a2a},
    {"Btn_Orange", 0xffa94d, 0xd9480f}, {"Btn_Yellow", 0xffe066, 0xf08c00}, {"Btn_Gray", 0xadb5bd, 0x495057},
};

Bitmap PaintButton(const ButtonLook& look) {
    Bitmap picture(S, S);
    Painter painter(picture);
    // Inset by half a pixel on each side. In these pictures y grows upwards, so the `top` colour
    // is set at y 60 and the `bottom` one at y 4.
    const Shape box = Shapes::RoundedBox(Rect{0.5f, 0.5f, S - 1.0f, S - 1.0f}, 18.0f);
    painter.Fill(box, LinearGradient({32.0f, 60.0f}, Rgb(look.top), {32.0f, 4.0f}, Rgb(look.bottom)));
    painter.Fill(Shapes::Outline(box, 3.0f), Rgb(look.bottom, 0.9f));
    // A faint white gloss across the upper part, from y 40 to 56 and 8 pixels in from both sides.
    painter.Fill(Shapes::RoundedBox(Rect{8.0f, 40.0f, S - 16.0f, 16.0f}, 8.0f),
                 Color{1.0f, 1.0f, 1.0f, 0.22f});
    return picture;
}

Bitmap PaintCircleButton(std::uint32_t colour) {
    Bitmap picture(S, S);
    Painter painter(picture);
    painter.Fill(Shapes::Circle({32.0f, 32.0f}, 30.0f), Rgb(colour));
    painter.Fill(Shapes::Ring({32.0f, 32.0f}, 26.0f, 4.0f), Color{1.0f, 1.0f, 1.0f, 0.45f});
    return picture;
}

// Half as high as it is wide. The corner radius of 12 goes with the 12-pixel border RegisterAll
// gives these pictures, so change the two together.
Bitmap PaintSlider(std::uint32_t colour) {
    Bitmap picture(S, S / 2);
    Painter painter(picture);
    painter.Fill(Shapes::RoundedBox(Rect{0.5f, 0.5f, S - 1.0f, S / 2 - 1.0f}, 12.0f),
                 LinearGradient({32.0f, 30.0f}, Rgb(colour), {32.0f, 2.0f},
                                Color::Lerp(Rgb(colour), Color::Black(), 0.35f)));
    return picture;
}

// Points down: the flat side is at y 40 and the tip at y 8.
Bitmap PaintArrow() {
    Bitmap picture(S, S);
    Painter(picture).Fill(Shapes::Polygon({{12.0f, 40.0f}, {52.0f, 40.0f}, {32.0f, 8.0f}}), Rgb(0xffd43b));
    return picture;
}

Bitmap PaintBadge() {
    Bitmap picture(S, S);
    Painter painter(picture);
    // A disc with a tick made of two strokes that meet at (28, 22).
    painter.Fill(Shapes::Circle({32.0f, 32.0f}, 28.0f), Rgb(0x2b8a3e));
    painter.Fill(Shapes::Segment({18.0f, 32.0f}, {28.0f, 22.0f}, 7.0f), Color::White());
    painter.Fill(Shapes::Segment({28.0f, 22.0f}, {46.0f, 42.0f}, 7.0f), Color::White());
    return picture;
}

}  // namespace

Bitmap CardArt::PaintFrame(int rarity) {
    // Values outside 0..6 take the nearest end: -1 is painted as 0 and 9 as 6. The star test below
    // can use the raw value, because clamping never moves a rarity across 4.
    const std::uint32_t colour = RarityColours[std::clamp(rarity, 0, 6)];
    Bitmap picture(S, S);
    Painter painter(picture);
    const Shape box = Shapes::RoundedBox(Rect{0.5f, 0.5f, S - 1.0f, S - 1.0f}, 10.0f);
    painter.Fill(box, LinearGradient({32.0f, 64.0f}, Color::Lerp(Rgb(colour), Color::Black(), 0.55f),
                                     {32.0f, 0.0f}, Rgb(0x101018)));
    painter.Fill(Shapes::Outline(box, 4.0f), Rgb(colour));
    // The upper three rarities, 4 to 6, also carry a small star in the upper left corner, so they
    // differ by more than colour.
    if (rarity >= 4) painter.Fill(Shapes::Star({10.0f, 54.0f}, 6.0f, 2.5f, 5), Rgb(colour));
    return picture;
}

// One face per unit across the game: the cards show the HUD's ally-slot faces.
Bitmap CardArt::PaintFace(std::string_view unit) {
    return Hud::HudArt::PaintFace(unit);
}

// Draws a side view from a few shared parts and adds details by kind. "SG" gets a barrel to x 60
// that is 8 wide, plus a wooden grip and stock. "SM" counts as a pistol: barrel to x 44, dark
// grip, no stock, but with a magazine.
Bitmap CardArt::PaintWeapon(std::string_view kind) {
    Bitmap picture(S, S);
    Painter painter(picture);
    const Color metal = Rgb(0xced4da);
    const Color dark = Rgb(0x495057);
    const Color wood = Rgb(0x8b5a2b);
    // Barrel length and stock by kind: pistols are short, rifles long, the blade is no gun at all.
    if (kind == "DB") {
        painter.Fill(
            Shapes::Polygon({{30.0f, 22.0f}, {36.0f, 22.0f}, {36.0f, 58.0f}, {33.0f, 62.0f}, {30.0f, 58.0f}}),
            metal);
        painter.Fill(Shapes::Segment({22.0f, 20.0f}, {44.0f, 20.0f}, 5.0f), Rgb(0xf59f00));
        painter.Fill(Shapes::Segment({33.0f, 6.0f}, {33.0f, 18.0f}, 6.0f), wood);
        return picture;
    }
    const bool pistol = kind == "RV" || kind == "SM";
    const float barrelEnd = pistol ? 44.0f : 60.0f;
    const float barrelWidth = kind == "SG" ? 8.0f : kind == "MG" ? 9.0f : 5.0f;
    painter.Fill(Shapes::Segment({14.0f, 38.0f}, {barrelEnd, 38.0f}, barrelWidth), metal);
    // Painted after the barrel so that the body covers its rear part; the grip and the details
    // then go over the body.
    painter.Fill(Shapes::RoundedBox(Rect{12.0f, 30.0f, 22.0f, 14.0f}, 3.0f), dark);
    painter.Fill(Shapes::Polygon({{14.0f, 32.0f}, {22.0f, 32.0f}, {18.0f, 12.0f}, {10.0f, 12.0f}}),
                 pistol ? dark : wood);
    if (!pistol)
        painter.Fill(Shapes::Polygon({{12.0f, 40.0f}, {12.0f, 30.0f}, {2.0f, 26.0f}, {2.0f, 38.0f}}), wood);
    if (kind == "RV") painter.Fill(Shapes::Circle({28.0f, 36.0f}, 6.0f), dark);
    // Rests on the body's upper edge at y 44. The magazine below instead starts 2 pixels inside
    // the body and hangs down to y 18.
    if (kind == "RF") painter.Fill(Shapes::RoundedBox(Rect{22.0f, 44.0f, 16.0f, 6.0f}, 3.0f), Rgb(0x212529));
    if (kind == "AR" || kind == "SM" || kind == "MG")
        painter.Fill(Shapes::RoundedBox(Rect{28.0f, 18.0f, 7.0f, 14.0f}, 2.0f), dark);
    return picture;
}

void CardArt::RegisterAll() {
    // Has to run first: the currency icons at the end load SpriteArt's Gold and Gem pictures and
    // dereference them unchecked.
    SpriteArt::RegisterAll();
    struct Entry {
        std::string path;
        std::function<Bitmap()> paint;
        float border = 0.0f;
        int side = S;
    };
    // Holds shared ownership of the sprites for the rest of the process, so later calls can
    // register them without painting or packing again.
    static std::vector<std::pair<std::string, std::shared_ptr<const Engine::UI::Sprite>>> packed;
    if (packed.empty()) {
        std::vector<Entry> entries;
        // The lambda copies `r`, since the painter may run after the loop has moved on.
        for (int r = 0; r < 7; ++r)
            entries.push_back(
                {std::string("Sprites/UI/Frame_") + RarityNames[r], [r] { return PaintFrame(r); }});
        // Capturing by reference works here because `look` refers to an element of the constexpr
        // table, which outlives the entries.
        for (const ButtonLook& look : Buttons)
            entries.push_back({std::string("Sprites/UI/") + look.name, [&look] { return PaintButton(look); },
                               ButtonBorder});
        entries.push_back({"Sprites/UI/Btn_Circle_Gray", [] { return PaintCircleButton(0x868e96); }});
        entries.push_back({"Sprites/UI/Btn_Circle_Yellow", [] { return PaintCircleButton(0xfcc419); }});
        entries.push_back({std::string(Arrow), PaintArrow});
        entries.push_back({std::string(Badge), PaintBadge});
        for (const char* unit : FaceUnits)
            // The HUD's faces, at the size they are painted (a smaller slot would crop them).
            entries.push_back({std::string("Textures/Faces/") + unit, [unit] { return PaintFace(unit); },
                               0.0f, Content::Hud::HudArt::FaceSize});
        for (const char* kind : WeaponKinds)
            entries.push_back(
                {std::string("Sprites/Cards/Weapon_") + kind, [kind] { return PaintWeapon(kind); }});
        Engine::UI::SpriteAtlas atlas;
        // Only the painter is moved out; the entries' paths are read again once the atlas is
        // built.
        for (Entry& entry : entries)
            atlas.Add(entry.path, Engine::Vector2Int(entry.side), std::move(entry.paint),
                      Engine::Vector4(entry.border));
        // An Entry has a single side length and so describes squares only. The two S by S/2
        // sliders are added directly, and their names are repeated in the loading loop below.
        atlas.Add(
            "Sprites/UI/Slider_Blue", Engine::Vector2Int(S, S / 2), [] { return PaintSlider(0x339af0); },
            Engine::Vector4(12.0f));
        atlas.Add(
            "Sprites/UI/Slider_Green", Engine::Vector2Int(S, S / 2), [] { return PaintSlider(0x51cf66); },
            Engine::Vector4(12.0f));
        // The pictures can be loaded by path only after this, so the list is filled below it and
        // not while adding.
        atlas.Build("CardArt", 1024);
        for (const Entry& entry : entries)
            packed.emplace_back(entry.path, Engine::UI::Sprites::Load(entry.path));
        for (const char* slider : {"Sprites/UI/Slider_Blue", "Sprites/UI/Slider_Green"})
            packed.emplace_back(slider, Engine::UI::Sprites::Load(slider));
    }
    // A sprite that failed to load is kept as null in the list and skipped here.
    for (const auto& [path, sprite] : packed)
        if (sprite) Engine::UI::Sprites::Register(path, *sprite);
    // Every rarity of a weapon kind shares the kind's picture; its frame tells the rarity.
    for (const char* kind : WeaponKinds)
        if (auto sprite = Engine::UI::Sprites::Load(std::string("Sprites/Cards/Weapon_") + kind))
            for (const char* code : RarityCodes)
                Engine::UI::Sprites::Register(std::string("Textures/WeapIcons/W_") + code + "_" + kind,
                                              *sprite);
    Engine::UI::Sprites::Register("Textures/Currency/icon_Gold", *Engine::UI::Sprites::Load(SpriteArt::Gold));
    Engine::UI::Sprites::Register("Textures/Currency/icon_Gem", *Engine::UI::Sprites::Load(SpriteArt::Gem));
}

// Lists 76 paths: 7 frames, 6 buttons, 6 single pictures, the arrow and the badge, 6 faces and 49
// weapon icons. The Sprites/Cards/Weapon_ pictures are left out; they appear only through their
// icon names.
std::vector<std::string> CardArt::Paths() {
    std::vector<std::string> paths;
    for (const char* name : RarityNames)
        paths.push_back(std::string("Sprites/UI/Frame_") + name);
    for (const ButtonLook& look : Buttons)
        paths.push_back(std::string("Sprites/UI/") + look.name);
    for (const char* path :
         {"Sprites/UI/Btn_Circle_Gray", "Sprites/UI/Btn_Circle_Yellow", "Sprites/UI/Slider_Blue",
          "Sprites/UI/Slider_Green", "Textures/Currency/icon_Gold", "Textures/Currency/icon_Gem"})
        paths.emplace_back(path);
    paths.emplace_back(Arrow);
    paths.emplace_back(Badge);
    for (const char* unit : FaceUnits)
        paths.push_back(std::string("Textures/Faces/") + unit);
    // Seven kinds times seven rarity codes, spelled as RegisterAll does it, for example
    // "Textures/WeapIcons/W_R_SG".
    for (const char* kind : WeaponKinds)
        for (const char* code : RarityCodes)
            paths.push_back(std::string("Textures/WeapIcons/W_") + code + "_" + kind);
    return paths;
}

}  // namespace Content::Menus
