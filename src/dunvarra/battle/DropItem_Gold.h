#pragma once

#include "dunvarra/battle/BattleDropItem.h"
#include "engine/BigInt.h"

namespace Dunvarra::Battle {

/// A gold coin; goes to the player by itself once the stage's fight is over.
class DropItem_Gold : public BattleDropItem {
public:
    void StartDrop() override;
    void StartDrop(const Engine::BigInt& rewardAmount);
    /// Credits the gold once.
    void EatItem() override;
    void Update() override;

    Engine::BigInt RewardAmount = 0;
};

}  // namespace Dunvarra::Battle
