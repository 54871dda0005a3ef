#pragma once

#include "dunvarra/battle/drops/BattleDropItem.h"
#include "engine/BigInt.h"

namespace Dunvarra::Battle {

/// A gold coin; goes to the player by itself once the stage's fight is over.
class DropItem_Gold : public BattleDropItem {
public:
    /// Logs that the amount is missing; use StartDrop(rewardAmount).
    void StartDrop() override;
    void StartDrop(const Engine::BigInt& rewardAmount);
    /// Credits the gold once: a second eat finds nothing left.
    void EatItem() override;
    void Update() override;
    /// A coin taken back by its pool while it still lies (the field cleared after a defeat, its
    /// effect's life run out) credits its gold then: the player never loses gold he won.
    void OnDisable() override;

    Engine::BigInt RewardAmount = 0;
};

}  // namespace Dunvarra::Battle
