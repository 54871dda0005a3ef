#pragma once

#include <vector>

#include "engine/MathTypes.h"

namespace Engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Dunvarra::Battle {
class BattleCampFire;
class BattleWagon;
}  // namespace Dunvarra::Battle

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
    /// The portal's animator (on `portal`), which its look follows.
    Engine::Animator* portalAnimator = nullptr;
    /// The rectangle enemies may appear in, scaled like the editor's marker (x 10); hidden at start.
    Engine::GameObject* summonArea = nullptr;
    /// Pieces that follow the camera up the lane in whole steps: the floor with the side walls
    /// (the back wall stays) and each background.
    struct ScrollPiece {
        Engine::GameObject* piece = nullptr;
        int startOffsetZ = 0;
        float scrollInterval = 10.0f;
    };
    std::vector<ScrollPiece> scrollPieces;
    /// The two props by the start of the lane.
    Dunvarra::Battle::BattleWagon* wagon = nullptr;
    Dunvarra::Battle::BattleCampFire* campFire = nullptr;
};

/// Lane geometry shared by the layout and the code that places things on it.
inline constexpr float LaneHalfWidth = 8.0f;  // walls stand just outside +-LaneHalfWidth on x
inline constexpr float LaneStartZ = -30.0f;   // the back wall
/// How far the floor and the scenery reach up the lane from where their scroller last put them;
/// they follow the camera, so the lane itself never ends.
inline constexpr float LaneLength = 600.0f;
/// The scenery repeats every this many units, so a background moved by it looks the same.
inline constexpr float SceneryPeriod = 36.0f;

/// Builds the battle layout into the active scene: the physics layers, the floor and the side
/// and back walls (box colliders on "Ground", so that movement and flight rays stop at them),
/// the backgrounds, the portal, the props, and the empty parent nodes of each kind of battle
/// object. Camera, light and the battle manager are the scene's, not the layout's.
BattleLayoutNodes BuildBattleLayout();

/// Makes the layout's scroll pieces follow `camera` up the lane.
void AttachScrollers(const BattleLayoutNodes& nodes, Engine::Camera& camera);

}  // namespace Content::Battle
