/*
 * Holds the constant tables that describe each piece as data, and looks them up by Piece. Rows
 * give lengths through Fixed for world units and Sized for multiples of the piece's size, which
 * are worked out only when AddPiece walks the recipe. Rows are filled by position, so many carry
 * placeholder values just to reach a later field. A row's parent counts the node rows above it in
 * the same table, so the order of rows is part of the data.
 */
#include "content/battle/PieceRecipes.h"

#include <iterator>

namespace Content::Battle::PieceRecipes {

namespace {
// The pieces' rows. Sizes and positions are in world units, most of them in piece sizes.
constexpr Vector3 LyingAlong{90.0f, 0.0f, 0.0f};  // an upright shape turned to lie along +z
// Holds still but fades; without the fade flag the look would drop the part.
constexpr Motion Fading{LookMotion::Hold, true};
constexpr Motion Pulsing(float from, float to, float period) {
    return {LookMotion::Pulse, false, from, to, period};
}
// With `to` below `from` the part shrinks instead, as the column does; either way it fades.
constexpr Motion Growing(float from, float to) {
    return {LookMotion::Grow, true, from, to};
}
// The three 1.0 values only fill the places before spinDegrees. A negative speed turns the other
// way.
constexpr Motion Spinning(float degrees) {
    return {LookMotion::Spin, false, 1.0f, 1.0f, 1.0f, degrees};
}

// The length stands in the y size, which LyingAlong turns onto z. The centre lies half a length
// behind the root, so the core trails back from it: at size 2 it is centred on z = -1. The halo is
// 1.1 times as long about the same centre and so shows past both ends.
constexpr ShapeRow TracerShapes[] = {
    {"Core",
     ShapeKind::Capsule,
     {{}, {}, Sized(-0.5f)},
     {Fixed(0.09f), Sized(1.0f), Fixed(0.09f)},
     Shaded(1.5f),
     LyingAlong},
    {"Halo",
     ShapeKind::Capsule,
     {{}, {}, Sized(-0.5f)},
     {Fixed(0.22f), Sized(1.1f), Fixed(0.22f)},
     Glowing(0.4f),
     LyingAlong},
};
// Only the inner ball pulses, four times a second; the larger halo holds still around it.
constexpr ShapeRow OrbShapes[] = {
    {"Orb", ShapeKind::Sphere, {}, Cube(Sized(1.0f)), {}, {}, Pulsing(0.85f, 1.15f, 0.25f)},
    {"OrbGlow", ShapeKind::Sphere, {}, Cube(Sized(1.7f)), Glowing(0.3f)},
};
constexpr PatternRow ArcPatterns[] = {{Pattern::Arc, -70.0f, 70.0f}};
// Spans 130 degrees against the plain arc's 140, and is the mirror image of ArcRight about +z.
constexpr PatternRow ArcLeftPatterns[] = {{Pattern::Arc, -110.0f, 20.0f}};
constexpr PatternRow ArcRightPatterns[] = {{Pattern::Arc, -20.0f, 110.0f}};
// Raised 0.05 above the root; the card glow uses 0.04 and the splat 0.03, so flat shapes on the
// same ground do not share one plane and flicker.
constexpr ShapeRow RingShapes[] = {
    {"Ring",
     ShapeKind::Ring,
     Fixed3(0.0f, 0.05f, 0.0f),
     {Sized(1.0f), Fixed(1.0f), Sized(1.0f)},
     Glowing(0.8f),
     {},
     Growing(0.25f, 1.0f),
     Engine::Shading::Unlit,
     nullptr,
     Sized(0.4f)},
};
// Small hit sparks come by the hundred in a crowded fight; fewer pieces read as well.
constexpr PatternRow BurstPatterns[] = {{Pattern::Burst, 0.0f, 0.0f, 10, 6, {0.12f, 0.04f}, 6.0f}};
// The centre is at half the height, which puts the foot on the root: size 2 gives a height of 5
// centred at 2.5.
constexpr ShapeRow ColumnShapes[] = {
    {"Column",
     ShapeKind::Cylinder,
     {{}, Sized(1.25f), {}},
     {Sized(1.0f), Sized(2.5f), Sized(1.0f)},
     Glowing(0.45f),
     {},
     Growing(1.0f, 0.3f)},
};
constexpr ShapeRow FlashShapes[] = {
    {"Flash", ShapeKind::Sphere, {}, Cube(Sized(1.0f)), Glowing(0.85f), {}, Growing(0.4f, 1.3f)},
};
// Thicknesses are fixed, so a larger missile gets longer but not fatter. The nose sits on the
// body's front end at 0.5 sizes. The flame, half a size long and centred at -0.75, starts at the
// tail at -0.5. Body and flame have their own colours; only the nose and fins take the piece's.
constexpr ShapeRow MissileShapes[] = {
    {"Body",
     ShapeKind::Cylinder,
     {},
     {Fixed(0.22f), Sized(1.0f), Fixed(0.22f)},
     Own({0.55f, 0.58f, 0.6f, 1.0f}),
     LyingAlong,
     {},
     Engine::Shading::Lit,
     "Missile"},
    {"Nose", ShapeKind::Sphere, {{}, {}, Sized(0.5f)}, Cube(Fixed(0.24f)), {}, {}, {}, Engine::Shading::Lit},
    {"Fin",
     ShapeKind::Box,
     {Fixed(-0.14f), {}, Sized(-0.4f)},
     Fixed3(0.16f, 0.04f, 0.2f),
     {},
     {},
     {},
     Engine::Shading::Lit},
    {"Fin",
     ShapeKind::Box,
     {Fixed(0.14f), {}, Sized(-0.4f)},
     Fixed3(0.16f, 0.04f, 0.2f),
     {},
     {},
     {},
     Engine::Shading::Lit},
    {"Flame",
     ShapeKind::Capsule,
     {{}, {}, Sized(-0.75f)},
     {Fixed(0.18f), Sized(0.5f), Fixed(0.18f)},
     Own({1.0f, 0.65f, 0.15f, 0.9f}),
     LyingAlong,
     Pulsing(0.7f, 1.2f, 0.12f)},
};
constexpr PatternRow BoltPatterns[] = {{Pattern::Zigzag}};
// A flash at the bolt's foot, 0.8 units wide however tall the bolt is.
constexpr SubRow BoltSubs[] = {{Piece::Flash, Fixed(0.8f)}};
constexpr ShapeRow ShieldShapes[] = {
    {"Bubble",
     ShapeKind::Sphere,
     {{}, Sized(0.45f), {}},
     Cube(Sized(1.0f)),
     Glowing(0.28f),
     {},
     Pulsing(0.95f, 1.05f, 0.6f)},
};
// Slightly wider than the bubble at rest, matching its widest pulse of 1.05.
constexpr SubRow ShieldSubs[] = {{Piece::Whirl, Sized(1.05f)}};
// The spin sits on an upright node and the tilt on the coin beneath it. With both on one shape,
// the coin would turn about its own tilted axis, like a wheel, and its faces would never swing
// round. A node row's kind, size and tone are not read.
constexpr ShapeRow CoinShapes[] = {
    {"Spin",
     ShapeKind::Box,
     {{}, Sized(0.6f), {}},
     {},
     {},
     {},
     Spinning(240.0f),
     {},
     nullptr,
     {-1.0f, 0.0f},
     -1,
     true},
    {"Coin",
     ShapeKind::Cylinder,
     {},
     {Sized(1.0f), Sized(0.15f), Sized(1.0f)},
     {},
     LyingAlong,
     {},
     Engine::Shading::Lit,
     nullptr,
     {-1.0f, 0.0f},
     0},
};
// The face's centre at 0.035 and half thickness of 0.005 put its back on the card's front at 0.03,
// so it stands out by 0.01; changing the card's thickness means moving it too. CardGlow names no
// parent, so it stays flat at the root while the card spins above.
constexpr ShapeRow CardShapes[] = {
    {"Spin",
     ShapeKind::Box,
     {{}, Sized(0.7f), {}},
     {},
     {},
     {},
     Spinning(120.0f),
     {},
     nullptr,
     {-1.0f, 0.0f},
     -1,
     true},
    {"Card",
     ShapeKind::Box,
     {},
     {Sized(0.7f), Sized(1.0f), Fixed(0.06f)},
     {},
     {},
     {},
     Engine::Shading::Lit,
     nullptr,
     {-1.0f, 0.0f},
     0},
    {"Face",
     ShapeKind::Box,
     Fixed3(0.0f, 0.0f, 0.035f),
     {Sized(0.5f), Sized(0.75f), Fixed(0.01f)},
     Shaded(1.5f),
     {},
     {},
     Engine::Shading::Unlit,
     "CardFace",
     {-1.0f, 0.0f},
     0},
    {"CardGlow",
     ShapeKind::Ring,
     Fixed3(0.0f, 0.04f, 0.0f),
     {Sized(1.4f), Fixed(1.0f), Sized(1.4f)},
     Glowing(0.5f),
     {},
     Pulsing(0.85f, 1.1f, 0.8f),
     Engine::Shading::Unlit,
     nullptr,
     Sized(0.35f)},
};
constexpr ShapeRow StarsShapes[] = {
    {"Orbit", ShapeKind::Box, {}, {}, {}, {}, Spinning(300.0f), {}, nullptr, {-1.0f, 0.0f}, -1, true},
};
// The last 0 hangs the stars under the Orbit node. The circle has no motion of its own, so on the
// root it would stand still.
constexpr PatternRow StarsPatterns[] = {
    {Pattern::Circle, 0.0f, 0.0f, 3, 0, Fixed(0.16f), 0.0f, ShapeKind::Box, false, 1.0f, 0}};
constexpr ShapeRow CrossShapes[] = {
    {"Cut",
     ShapeKind::Box,
     {},
     {Sized(1.0f), Fixed(0.08f), Fixed(0.04f)},
     Alpha(0.9f),
     {0.0f, 0.0f, 45.0f},
     Growing(0.5f, 1.2f)},
    {"Cut",
     ShapeKind::Box,
     {},
     {Sized(1.0f), Fixed(0.08f), Fixed(0.04f)},
     Alpha(0.9f),
     {0.0f, 0.0f, -45.0f},
     Growing(0.5f, 1.2f)},
};
constexpr ShapeRow StreakShapes[] = {
    {"Streak",
     ShapeKind::Box,
     {{}, Fixed(0.6f), Sized(-0.5f)},
     {Fixed(0.5f), Fixed(0.08f), Sized(1.0f)},
     Alpha(0.75f),
     {},
     Fading},
};
// No smaller count is set, so five pieces fly at any size; the stronger pull brings them down
// faster than sparks.
constexpr PatternRow BonesPatterns[] = {
    {Pattern::Burst, 0.0f, 0.0f, 5, 0, Fixed(0.14f), 9.0f, ShapeKind::Box}};
// An inner radius of 0 is not negative, so it replaces the default and closes the hole, making a
// filled disc, slightly flattened along z.
constexpr ShapeRow SplatShapes[] = {
    {"Splat",
     ShapeKind::Ring,
     Fixed3(0.0f, 0.03f, 0.0f),
     {Sized(1.0f), Fixed(1.0f), Sized(0.8f)},
     Alpha(0.8f),
     {},
     Growing(0.3f, 1.0f),
     Engine::Shading::Unlit,
     nullptr,
     Fixed(0.0f)},
};
constexpr PatternRow SplatPatterns[] = {
    {Pattern::Burst, 0.0f, 0.0f, 6, 0, Fixed(0.1f), 8.0f, ShapeKind::Sphere, false, 0.6f}};
// Split into spinning node and tilted box like the coin, so the diamond turns about the upright
// axis while keeping its tilt.
constexpr ShapeRow MarkerShapes[] = {
    {"Spin",
     ShapeKind::Box,
     {{}, Sized(0.5f), {}},
     {},
     {},
     {},
     Spinning(180.0f),
     {},
     nullptr,
     {-1.0f, 0.0f},
     -1,
     true},
    {"Diamond",
     ShapeKind::Box,
     {},
     Cube(Sized(0.5f)),
     {},
     {45.0f, 0.0f, 45.0f},
     {},
     Engine::Shading::Unlit,
     nullptr,
     {-1.0f, 0.0f},
     0},
};
// The final true picks lit puffs in AddRising, whose width grows with the piece; sparkle leaves it
// false and gets glints of fixed size.
constexpr PatternRow SmokePatterns[] = {
    {Pattern::Rising, 0.0f, 0.0f, 5, 0, Sized(0.4f), 0.0f, ShapeKind::Sphere, true}};
constexpr PatternRow SparklePatterns[] = {{Pattern::Rising, 0.0f, 0.0f, 7, 0, Fixed(0.1f)}};
// The glowing band of a whirl and the bright blade riding on it, under band `node` (0 the lower).
constexpr ShapeRow WhirlRing(int node) {
    // No motion here: the ring turns because its band node does.
    return {"Ring",
            ShapeKind::Ring,
            {},
            {Sized(1.0f), Fixed(1.0f), Sized(1.0f)},
            Glowing(0.55f),
            {},
            {},
            Engine::Shading::Unlit,
            nullptr,
            Sized(0.42f),
            node};
}
// Centred at 0.46 sizes, halfway between the ring's hole at 0.42 and its rim at 0.5, so the blade
// rides on the band.
constexpr ShapeRow WhirlBlade(int node) {
    return {"Blade",
            ShapeKind::Box,
            {Sized(0.46f), {}, {}},
            {Fixed(0.1f), Fixed(0.06f), Sized(0.3f)},
            Shaded(1.5f),
            {},
            {},
            Engine::Shading::Unlit,
            nullptr,
            {-1.0f, 0.0f},
            node};
}
// Two spinning bands round the body; a bright blade riding on each shows the spin.
constexpr ShapeRow WhirlShapes[] = {
    {"Band",
     ShapeKind::Box,
     Fixed3(0.0f, 0.4f, 0.0f),
     {},
     {},
     {8.0f, 0.0f, 0.0f},
     Spinning(540.0f),
     {},
     nullptr,
     {-1.0f, 0.0f},
     -1,
     true},
    WhirlRing(0),
    WhirlBlade(0),
    {"Band",
     ShapeKind::Box,
     Fixed3(0.0f, 0.4f + 0.5f, 0.0f),
     {},
     {},
     {-8.0f, 0.0f, 0.0f},
     Spinning(-420.0f),
     {},
     nullptr,
     {-1.0f, 0.0f},
     -1,
     true},
    WhirlRing(1),
    WhirlBlade(1),
};

// By Piece, in the enum's order.
constexpr Recipe Recipes[] = {
    {},                                // None
    {TracerShapes, {}, {}},            // Tracer
    {OrbShapes, {}, {}},               // Orb
    {{}, ArcPatterns, {}},             // Arc
    {{}, ArcLeftPatterns, {}},         // ArcLeft
    {{}, ArcRightPatterns, {}},        // ArcRight
    {RingShapes, {}, {}},              // Ring
    {{}, BurstPatterns, {}},           // Burst
    {ColumnShapes, {}, {}},            // Column
    {FlashShapes, {}, {}},             // Flash
    {MissileShapes, {}, {}},           // Missile
    {{}, BoltPatterns, BoltSubs},      // Bolt
    {ShieldShapes, {}, ShieldSubs},    // Shield
    {CoinShapes, {}, {}},              // Coin
    {CardShapes, {}, {}},              // Card
    {StarsShapes, StarsPatterns, {}},  // Stars
    {CrossShapes, {}, {}},             // Cross
    {StreakShapes, {}, {}},            // Streak
    {{}, BonesPatterns, {}},           // Bones
    {SplatShapes, SplatPatterns, {}},  // Splat
    {MarkerShapes, {}, {}},            // Marker
    {{}, SmokePatterns, {}},           // Smoke
    {{}, SparklePatterns, {}},         // Sparkle
    {WhirlShapes, {}, {}},             // Whirl
};
// Checks the count, not the order: two swapped rows would still compile. It also names the last
// piece, so a piece added after Whirl must replace it here.
static_assert(std::size(Recipes) == static_cast<std::size_t>(Piece::Whirl) + 1, "one recipe per piece");

}  // namespace

const Recipe& For(Piece piece) {
    // A value past the table falls back to entry 0, the empty recipe, so AddPiece then builds
    // nothing. The reference stays valid for the whole run because the table is static.
    const auto index = static_cast<std::size_t>(piece);
    return Recipes[index < std::size(Recipes) ? index : 0];
}

}  // namespace Content::Battle::PieceRecipes
