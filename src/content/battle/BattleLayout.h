#pragma once

#include <vector>

#include "engine/MathTypes.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Battle {

/// The nodes of the game scene that the battle manager's editor-set fields point at.
struct BattleLayoutNodes {
    Engine::Transform* playerLayer = nullptr;  // the player and its summons
    Engine::Transform* enemyLayer = nullptr;
    Engine::Transform* bulletLayer = nullptr;
    Engine::Transform* itemLayer = nullptr;
    Engine::Transform* effectLayer = nullptr;
    Engine::Transform* groundLayer = nullptr;  // the floor and the walls, all on "Ground"
    /// Alternative stage backgrounds for ChangeBG; the first is active, the others inactive.
    std::vector<Engine::GameObject*> backGrounds;
    /// Where enemies come out: a red gate (inactive until a stage opens it) under a node the
    /// summon manager moves along the lane.
    Engine::Transform* portalAnchor = nullptr;
    Engine::GameObject* portal = nullptr;
};

/// Lane geometry shared by the layout and the code that places things on it.
inline constexpr float LaneHalfWidth = 8.0f;  // walls stand just outside +-LaneHalfWidth on x
inline constexpr float LaneStartZ = -30.0f;   // the back wall
inline constexpr float LaneLength = 1200.0f;  // the floor reaches LaneStartZ + LaneLength

/// Builds the battle layout into the active scene: the physics layers, the floor and the side
/// and back walls (box colliders on "Ground", so that movement and flight rays stop at them),
/// the backgrounds, and the empty parent nodes of each kind of battle object. Camera, light and
/// the battle manager are the scene's, not the layout's.
BattleLayoutNodes BuildBattleLayout();

}  // namespace Content::Battle
