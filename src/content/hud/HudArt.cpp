/*
 * Paints the HUD's pictures with vector shapes and registers them as sprites. Each Paint function
 * fills a bitmap from back to front, with y growing upwards, so later shapes cover earlier ones.
 * Pictures() lists every path with its size, painter and border, and both public methods here read
 * that list, so a new picture needs only a painter and an entry there. RegisterAll packs the list
 * into an atlas, keeps the resulting sprites in a static list and registers them from it on every
 * call.
 */
#include "content/hud/HudArt.h"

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
using Engine::UI::Rect;

namespace {

// The unit records whose faces the HUD shows (bosses in the boss bar, summons in the ally slots;
// the others for completeness, so every record's FacePath finds a picture).
constexpr std::string_view FaceKeys[] = {
    "Player",         "E_Tanker_Boss", "E_Melee_Boss",    "E_Ranged_Boss", "E_Tanker_Elite",
    "E_Ranged_Elite", "E_Ranged",      "E_Ranged_Tanker", "E_Melee",       "E_Tanker",
    "A_IceMage",      "A_Nightmare",   "A_Death",         "A_Icicle",      "A_AngelMage",
};

// White with a slightly darker rim, so a tinted panel keeps an edge.
Bitmap PaintPanel() {
    // The box runs from 0.5 to 63.5, half a pixel inside the bitmap. Its corner radius of 16 stays
    // within PanelBorder (20), so the rounded corners lie wholly inside the sprite's border and
    // keep their form when the panel is stretched.
    constexpr int size = HudArt::PanelSize;
    Bitmap picture(size, size);
    Painter painter(picture);
    const Shape box = Shapes::RoundedBox(Rect{0.5f, 0.5f, size - 1.0f, size - 1.0f}, 16.0f);
    painter.Fill(box, Color::White());
    painter.Fill(Shapes::Outline(box, 2.5f), Color{0.82f, 0.82f, 0.86f, 1.0f});
    return picture;
}

// A dark trough with a light rim; the fills sit inside it.
Bitmap PaintBarTrough() {
    // As with the panel, the radius of 11 stays just inside BarBorder (12); a larger radius would
    // need a wider border.
    Bitmap picture(HudArt::BarWidth, HudArt::BarHeight);
    Painter painter(picture);
    const Shape bar =
        Shapes::RoundedBox(Rect{0.5f, 0.5f, HudArt::BarWidth - 1.0f, HudArt::BarHeight - 1.0f}, 11.0f);
    painter.Fill(bar, Rgb(0x15171f, 0.85f));
    painter.Fill(Shapes::Outline(bar, 2.0f), Rgb(0xdee2e6, 0.9f));
    return picture;
}

// White with a bright upper half, for images to tint.
Bitmap PaintBarFill() {
    // The fill keeps 3 pixels clear on each side (3 to 61 across, 3 to 25 up), which leaves the
    // trough's 2-pixel rim in view when both are drawn at the same size.
    Bitmap picture(HudArt::BarWidth, HudArt::BarHeight);
    Painter painter(picture);
    const Shape bar =
        Shapes::RoundedBox(Rect{3.0f, 3.0f, HudArt::BarWidth - 6.0f, HudArt::BarHeight - 6.0f}, 8.0f);
    painter.Fill(
        bar, LinearGradient({0.0f, 25.0f}, Color::White(), {0.0f, 3.0f}, Color{0.72f, 0.72f, 0.72f, 1.0f}));
    // The sheen covers y 15 to 21, just above the bar's middle at 14.
    painter.Fill(Shapes::RoundedBox(Rect{7.0f, 15.0f, HudArt::BarWidth - 14.0f, 6.0f}, 3.0f),
                 Color{1.0f, 1.0f, 1.0f, 0.6f});
    return picture;
}

// A ribbon with notched ends behind the stage's name.
Bitmap PaintBanner() {
    Bitmap picture(256, 96);
    Painter painter(picture);
    // The points at x 40 and 216 are the notches, each cut 38 pixels into an end.
    painter.Fill(Shapes::Polygon({{2.0f, 10.0f},
                                  {40.0f, 48.0f},
                                  {2.0f, 86.0f},
                                  {254.0f, 86.0f},
                                  {216.0f, 48.0f},
                                  {254.0f, 10.0f}}),
                 LinearGradient({0.0f, 86.0f}, Rgb(0xc92a2a), {0.0f, 10.0f}, Rgb(0x7c1515)));
    // The gold lines run from x 44 to 212, short of both notches, and lie 8 pixels inside the
    // ribbon's upper and lower edges.
    painter.Fill(Shapes::Segment({44.0f, 78.0f}, {212.0f, 78.0f}, 3.0f), Rgb(0xffd43b));
    painter.Fill(Shapes::Segment({44.0f, 18.0f}, {212.0f, 18.0f}, 3.0f), Rgb(0xffd43b));
    return picture;
}

// A pin with the player's blue head, its point on the track.
Bitmap PaintMarker() {
    Bitmap picture(HudArt::IconSize, HudArt::IconSize);
    Painter painter(picture);
    // The triangle's upper edge at y 24 is hidden under the white disc, so point and head join
    // without a seam.
    painter.Fill(Shapes::Polygon({{20.0f, 24.0f}, {32.0f, 2.0f}, {44.0f, 24.0f}}), Color::White());
    painter.Fill(Shapes::Circle({32.0f, 38.0f}, 24.0f), Color::White());
    // A radius of 20 on a white disc of 24 leaves a white ring 4 pixels wide.
    painter.Fill(Shapes::Circle({32.0f, 38.0f}, 20.0f),
                 LinearGradient({0.0f, 58.0f}, Rgb(0x4dabf7), {0.0f, 18.0f}, Rgb(0x1864ab)));
    return picture;
}

// A round cranium over a narrower jaw in one colour, so their overlap does not show; the dark
// eyes, nose and gaps between the teeth are painted on top.
Bitmap PaintSkull() {
    Bitmap picture(HudArt::IconSize, HudArt::IconSize);
    Painter painter(picture);
    const Color bone = Rgb(0xf1f3f5);
    painter.Fill(Shapes::Circle({32.0f, 36.0f}, 22.0f), bone);
    painter.Fill(Shapes::RoundedBox(Rect{20.0f, 8.0f, 24.0f, 18.0f}, 4.0f), bone);
    const Color hole = Rgb(0x212529);
    painter.Fill(Shapes::Circle({23.0f, 36.0f}, 6.5f), hole);
    painter.Fill(Shapes::Circle({41.0f, 36.0f}, 6.5f), hole);
    painter.Fill(Shapes::Polygon({{32.0f, 30.0f}, {28.0f, 22.0f}, {36.0f, 22.0f}}), hole);
    // Three dark slits across the jaw (x 20 to 44) leave four teeth.
    for (const float x : {26.0f, 32.0f, 38.0f})
        painter.Fill(Shapes::Segment({x, 9.0f}, {x, 15.0f}, 2.0f), hole);
    return picture;
}

// A gold rim 6 pixels wide (radius 28 less 22) round a pale face, with the long hand up and the
// short one to the right: three o'clock.
Bitmap PaintClock() {
    Bitmap picture(HudArt::IconSize, HudArt::IconSize);
    Painter painter(picture);
    const Vector2 centre(32.0f, 32.0f);
    painter.Fill(Shapes::Circle(centre, 28.0f), Rgb(0xffd43b));
    painter.Fill(Shapes::Circle(centre, 22.0f), Rgb(0xfff9db));
    painter.Fill(Shapes::Segment(centre, {32.0f, 48.0f}, 4.0f), Rgb(0x343a40));
    painter.Fill(Shapes::Segment(centre, {43.0f, 32.0f}, 4.0f), Rgb(0x343a40));
    return picture;
}

// A lightning bolt on an orange disc: the total power.
Bitmap PaintPower() {
    Bitmap picture(HudArt::IconSize, HudArt::IconSize);
    Painter painter(picture);
    painter.Fill(Shapes::Circle({32.0f, 32.0f}, 29.0f),
                 LinearGradient({0.0f, 60.0f}, Rgb(0xffa94d), {0.0f, 4.0f}, Rgb(0xd9480f)));
    painter.Fill(
        Shapes::Polygon(
            {{36.0f, 56.0f}, {18.0f, 30.0f}, {30.0f, 30.0f}, {26.0f, 8.0f}, {46.0f, 36.0f}, {34.0f, 36.0f}}),
        Rgb(0xfff3bf));
    return picture;
}

// Two play marks, white: the automatic fight.
Bitmap PaintAuto() {
    Bitmap picture(HudArt::IconSize, HudArt::IconSize);
    Painter painter(picture);
    // The first triangle ends at x 32, where the second begins, so the two marks touch without
    // overlapping.
    painter.Fill(Shapes::Polygon({{10.0f, 14.0f}, {32.0f, 32.0f}, {10.0f, 50.0f}}), Color::White());
    painter.Fill(Shapes::Polygon({{32.0f, 14.0f}, {54.0f, 32.0f}, {32.0f, 50.0f}}), Color::White());
    return picture;
}

// A green arrow up over a bar: buying levels.
Bitmap PaintUpgrade() {
    Bitmap picture(HudArt::IconSize, HudArt::IconSize);
    Painter painter(picture);
    const Color green = Rgb(0x69db7c);
    painter.Fill(Shapes::Polygon({{32.0f, 58.0f},
                                  {8.0f, 32.0f},
                                  {22.0f, 32.0f},
                                  {22.0f, 16.0f},
                                  {42.0f, 16.0f},
                                  {42.0f, 32.0f},
                                  {56.0f, 32.0f}}),
                 green);
    // The same seven points as the fill above. Change both lists together, or the dark edge no
    // longer follows the arrow.
    painter.Fill(Shapes::Outline(Shapes::Polygon({{32.0f, 58.0f},
                                                  {8.0f, 32.0f},
                                                  {22.0f, 32.0f},
                                                  {22.0f, 16.0f},
                                                  {42.0f, 16.0f},
                                                  {42.0f, 32.0f},
                                                  {56.0f, 32.0f}}),
                                 2.5f),
                 Rgb(0x2b8a3e));
    // The bar ends at y 11 and the arrow's stem starts at 16, which leaves a gap of 5 pixels.
    painter.Fill(Shapes::RoundedBox(Rect{14.0f, 4.0f, 36.0f, 7.0f}, 3.0f), green);
    return picture;
}

// A gold ring with a dark inside, round the boss's face.
Bitmap PaintFaceFrame() {
    Bitmap picture(128, 128);
    Painter painter(picture);
    // The disc goes first, so the gold ring lies over its slightly transparent edge.
    painter.Fill(Shapes::Circle({64.0f, 64.0f}, 62.0f), Rgb(0x212529, 0.9f));
    painter.Fill(Shapes::Ring({64.0f, 64.0f}, 58.0f, 7.0f),
                 LinearGradient({0.0f, 124.0f}, Rgb(0xffe066), {0.0f, 4.0f}, Rgb(0xc98a00)));
    return picture;
}

// One entry of the atlas. `size` has to match the bitmap that `paint` returns, as the atlas is
// given the size separately from the painter.
struct Picture {
    std::string path;
    Engine::Vector2Int size;
    std::function<Bitmap()> paint;
    // One width for all four sides; 0 for pictures that are not stretched by their borders.
    float border = 0.0f;
};

// A figure's outline: a ring of a head, a rounded body, two legs, in a band a few pixels wide,
// with a faint fill so the figure reads as one shape.
Bitmap PaintHeroOutline() {
    Bitmap picture(64, 128);
    Painter painter(picture);
    const Shape head = Shapes::Circle({32.0f, 106.0f}, 15.0f);
    const Shape body = Shapes::RoundedBox(Rect{13.0f, 46.0f, 38.0f, 46.0f}, 12.0f);
    // Taking a slot 6 pixels wide (x 29 to 35, up to y 40) out of one box leaves two legs of 13
    // pixels each, joined above the slot.
    const Shape legs = Shapes::Subtract(Shapes::RoundedBox(Rect{16.0f, 4.0f, 32.0f, 48.0f}, 8.0f),
                                        Shapes::RoundedBox(Rect{29.0f, 0.0f, 6.0f, 40.0f}, 3.0f));
    // Each part gets its own outline, so lines also show where the parts overlap, such as body and
    // legs between y 46 and 52.
    for (const Shape* part : {&head, &body, &legs}) {
        painter.Fill(*part, Color{1.0f, 1.0f, 1.0f, 0.18f});
        painter.Fill(Shapes::Outline(*part, 4.0f), Color::White());
    }
    return picture;
}

// Builds a new list on each call and paints nothing: the entries only hold the functions. With 12
// fixed pictures and 15 faces it has 27 entries.
std::vector<Picture> Pictures() {
    const Engine::Vector2Int icon(HudArt::IconSize), bar(HudArt::BarWidth, HudArt::BarHeight);
    std::vector<Picture> pictures = {
        {std::string(HudArt::Panel), Engine::Vector2Int(HudArt::PanelSize), PaintPanel, HudArt::PanelBorder},
        {std::string(HudArt::BarTrough), bar, PaintBarTrough, HudArt::BarBorder},
        {std::string(HudArt::BarFill), bar, PaintBarFill, HudArt::BarBorder},
        {std::string(HudArt::Banner), Engine::Vector2Int(256, 96), PaintBanner},
        {std::string(HudArt::Marker), icon, PaintMarker},
        {std::string(HudArt::Skull), icon, PaintSkull},
        {std::string(HudArt::Clock), icon, PaintClock},
        {std::string(HudArt::Power), icon, PaintPower},
        {std::string(HudArt::Auto), icon, PaintAuto},
        {std::string(HudArt::Upgrade), icon, PaintUpgrade},
        {std::string(HudArt::FaceFrame), Engine::Vector2Int(128), PaintFaceFrame},
        {std::string(HudArt::HeroOutline), Engine::Vector2Int(64, 128), PaintHeroOutline},
    };
    // A path is the prefix and the key, for example "Textures/Faces/E_Melee". The painter captures
    // a view of the key, which stays valid because the keys are string literals.
    for (const std::string_view key : FaceKeys)
        pictures.push_back({std::string(HudArt::FacePrefix) + std::string(key),
                            Engine::Vector2Int(HudArt::FaceSize), [key] { return HudArt::PaintFace(key); }});
    return pictures;
}

}  // namespace

void HudArt::RegisterAll() {
    // Packed once per process and painted when a renderer first reads the texture; later calls
    // (after a facade reset) register the same sprites again.
    static std::vector<std::pair<std::string, std::shared_ptr<const Engine::UI::Sprite>>> packed;
    // The static list doubles as the flag for the first call: once it has entries, packing is
    // skipped.
    if (packed.empty()) {
        Engine::UI::SpriteAtlas atlas;
        // The painters are moved into the atlas, which is why the loop after Build asks for a
        // fresh list instead of reusing this one.
        for (Picture& picture : Pictures())
            atlas.Add(picture.path, picture.size, std::move(picture.paint), Engine::Vector4(picture.border));
        // Build has to come before the loads below, which look the packed sprites up by path.
        atlas.Build("HudArt");
        for (const Picture& picture : Pictures())
            packed.emplace_back(picture.path, Engine::UI::Sprites::Load(picture.path));
    }
    // Runs on the first call too. A path whose sprite did not load is skipped.
    for (const auto& [path, sprite] : packed)
        if (sprite) Engine::UI::Sprites::Register(path, *sprite);
}

// Reads the same list as RegisterAll, so the two cannot drift apart; it works whether or not
// anything has been registered yet.
std::vector<std::string> HudArt::Paths() {
    std::vector<std::string> paths;
    for (const Picture& picture : Pictures())
        paths.push_back(picture.path);
    return paths;
}

}  // namespace Content::Hud
