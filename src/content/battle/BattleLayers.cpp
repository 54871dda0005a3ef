/*
 * Names the battle's physics layers and decides which of them collide. Collisions are first
 * switched off among all the listed layers and then switched on again for the touching pairs, so a
 * new layer stays apart until a pair names it.
 */
#include "content/battle/BattleLayers.h"

#include <initializer_list>
#include <utility>

#include "engine/physics/Physics.h"

namespace Content::Battle {

namespace {
constexpr std::pair<int, const char*> LayerNames[] = {
    {GroundLayer, "Ground"},
    {AllyLayer, "Ally"},
    {EnemyLayer, "Enemy"},
    {AllyBulletLayer, "AllyBullet"},
    {EnemyBulletLayer, "EnemyBullet"},
    {ItemLayer, "Item"},
};

// Which battle layers touch. Anything not listed is kept apart; the default layer (scenery
// without physics) touches nothing of the battle.
constexpr std::pair<int, int> TouchingPairs[] = {
    {AllyLayer, AllyLayer},        {AllyLayer, EnemyLayer},   {EnemyLayer, EnemyLayer},
    {AllyLayer, GroundLayer},      {EnemyLayer, GroundLayer}, {AllyBulletLayer, EnemyLayer},
    {EnemyBulletLayer, AllyLayer}, {ItemLayer, AllyLayer},    {ItemLayer, GroundLayer},
};

// Layer 0 is the default layer, listed so that it too is separated from the others.
constexpr int BattleLayers[] = {
    0, GroundLayer, AllyLayer, EnemyLayer, AllyBulletLayer, EnemyBulletLayer, ItemLayer};
}  // namespace

void RegisterBattleLayers() {
    using Engine::Physics;
    for (const auto& [layer, name] : LayerNames)
        Physics::SetLayerName(layer, name);
    // Skips 0 with 0, leaving the default layer's collisions with itself as they were.
    for (const int a : BattleLayers)
        for (const int b : BattleLayers)
            if (a != 0 || b != 0) Physics::IgnoreLayerCollision(a, b, true);
    // Must follow the loops above, which would switch these pairs off again.
    for (const auto& [a, b] : TouchingPairs)
        Physics::IgnoreLayerCollision(a, b, false);
}

}  // namespace Content::Battle
