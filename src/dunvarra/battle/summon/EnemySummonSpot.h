#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

/// The short mark on the ground where an enemy is about to appear; creates it after a wait.
class EnemySummonSpot : public Engine::Behaviour {
public:
    /// After _summonWaitTime of engine time the enemy `id` is created at the spot.
    void StartSummon(std::string_view id);
    const std::string& SummonEnemyID() const { return _summonEnemyID; }

    float _summonWaitTime = 0.25f;

    /// A spot put away before its wait ends (the field cleared by a restart) summons nothing.
    void OnDisable() override { _summonEnemyID.clear(); }

private:
    std::string _summonEnemyID;
};

}  // namespace Dunvarra::Battle
