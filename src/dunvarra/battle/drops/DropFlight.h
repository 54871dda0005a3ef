#pragma once

#include "engine/MathTypes.h"

namespace Engine {
class Transform;
}

namespace Dunvarra::Battle {

class Player;

/// The homing flight that brings drops and bones to the player: it lasts 0.05 s of battle time
/// per unit of the distance at its start and follows the player as it moves.
namespace DropFlight {

inline constexpr float SecondsPerUnit = 0.05f;

/// The battle manager's player, or null when there is none.
Player* CurrentPlayer();
/// Seconds of battle time from `start` to the player (0 without a player).
float Duration(const Engine::Vector3& start);
/// Puts `t` where a flight from `start` of `duration` is after `elapsed`, toward the player's
/// current position (left alone without a player).
void Place(Engine::Transform& t, const Engine::Vector3& start, float elapsed, float duration);

}  // namespace DropFlight
}  // namespace Dunvarra::Battle
