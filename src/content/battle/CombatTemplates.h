#pragma once

#include <span>
#include <string_view>

#include "content/battle/LookRecipes.h"

namespace Content::Battle {

/// How a bullet's trigger is shaped: a tall box (shots decide hits on the ground plane, so a
/// shot at chest height still meets a small unit) or a sphere (round area blows).
enum class HitShape { TallBox, Sphere };

struct BulletLookSpec {
    std::string_view key;
    HitShape hitShape;
    float width;    // box width / sphere radius
    float length;   // box depth along the flight; unused for spheres
    float forward;  // centre of the hit volume ahead of the bullet
    PieceSpec a;
    PieceSpec b;
};

struct EffectLookSpec {
    std::string_view key;
    float duration;  // of the visible play; endless pieces (spin, pulse) go on after it
    PieceSpec a;
    PieceSpec b;
    PieceSpec c;
};

std::span<const BulletLookSpec> BulletLookSpecs();
std::span<const EffectLookSpec> EffectLookSpecs();

/// Registers "Prefabs/Bullets/<key>" and "Prefabs/Effects/<key>" for every spec, and the stun
/// marker "Prefabs/Effects/FX_Stun".
void RegisterCombatTemplates();

}  // namespace Content::Battle
