#pragma once

#include "engine/Behaviour.h"
#include "engine/BigInt.h"

namespace Dunvarra::Battle {

/// The bone a dying enemy leaves. Experience is credited at the death itself; a bone with a
/// reward registers with the battle manager and is credited when it is sent to the player.
class FX_DeadBone : public Engine::Behaviour {
public:
    void StartDrop(const Engine::BigInt& rewardEXP);
    void StartEatToPlayer();
    void WaitAndStartEatToPlayer();

private:
    Engine::BigInt _rewardEXP = 0;
};

}  // namespace Dunvarra::Battle
