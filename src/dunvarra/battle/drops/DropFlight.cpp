/*
 * Computes the homing flight without keeping state: the caller holds the start, elapsed time and
 * duration, and passes them in each frame.
 */
#include "dunvarra/battle/drops/DropFlight.h"

#include <algorithm>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle::DropFlight {

Player* CurrentPlayer() {
    BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr;
    return manager != nullptr ? manager->Player() : nullptr;
}

// Fixed by the distance at the start: 10 units give 0.5 s, even if the player then moves away.
float Duration(const Engine::Vector3& start) {
    const Player* player = CurrentPlayer();
    return player != nullptr ? glm::distance(start, player->GetTransform().Position()) * SecondsPerUnit
                             : 0.0f;
}

void Place(Engine::Transform& t, const Engine::Vector3& start, float elapsed, float duration) {
    const Player* player = CurrentPlayer();
    if (player == nullptr) return;
    // A zero duration counts as arrived, which also avoids dividing by zero.
    const float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    t.SetPosition(start + (player->GetTransform().Position() - start) * progress);
}

}  // namespace Dunvarra::Battle::DropFlight
