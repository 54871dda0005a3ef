#pragma once

#include <cstdint>

#include "engine/Color.h"

namespace Engine {
class Transform;
}

namespace Content::Battle {

class EffectLook;

/// The visual pieces that bullets and effects are made of. Sizes are in world units; the
/// piece plays over the look's life (see EffectLook).
enum class Piece : std::uint8_t {
    None,
    Tracer,    // a glowing streak along +z, `size` long
    Orb,       // a pulsing glowing ball of diameter `size`
    Arc,       // a slash arc of radius `size` in front (+z)
    ArcLeft,   // the same arc swept from the left
    ArcRight,  // and from the right
    Ring,      // a flat ring on the ground spreading to diameter `size`
    Burst,     // sparks flying out to about `size`, falling
    Column,    // a glowing column of diameter `size`, shrinking
    Flash,     // a ball flaring up to diameter `size`
    Missile,   // a rocket along +z, `size` long, with a flickering flame
    Bolt,      // a zigzag lightning bolt `size` tall, striking down to the ground
    Shield,    // a translucent pulsing bubble of diameter `size` with a spinning band
    Coin,      // a spinning coin of diameter `size`
    Card,      // a spinning, glowing weapon card `size` tall
    Stars,     // little stars circling at radius `size`
    Cross,     // an X-shaped cut `size` across, facing forward
    Streak,    // a long fading stripe along +z, `size` long, on the ground
    Bones,     // bone pieces scattering over `size`
    Splat,     // a dark splash on the ground, `size` across
    Marker,    // a spinning diamond pointing down, `size` tall
    Smoke,     // grey puffs rising, `size` across
    Sparkle,   // glints rising, `size` across
    Whirl,     // spinning bands round the body, diameter `size`
};

struct PieceSpec {
    Piece piece = Piece::None;
    Engine::Color color;
    float size = 1.0f;
};

/// Builds the piece's shapes under `root` and registers their motion with `look`.
void AddPiece(EffectLook& look, Engine::Transform& root, const PieceSpec& spec);

}  // namespace Content::Battle
