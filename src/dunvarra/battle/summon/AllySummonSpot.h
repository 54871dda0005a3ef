#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"

namespace Dunvarra::Battle {

/// The short mark on the ground where one of the player's summons is about to appear.
class AllySummonSpot : public Engine::Behaviour {
public:
    void StartSummon(std::string_view id, const Engine::Vector3& lookVec);
    const std::string& SummonID() const { return _summonID; }

    float _summonWaitTime = 0.25f;

    /// A spot put away before its wait ends (the field cleared by a restart) summons nothing.
    void OnDisable() override { _summonID.clear(); }

private:
    std::string _summonID;
};

}  // namespace Dunvarra::Battle
