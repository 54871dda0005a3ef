#pragma once

#include "dunvarra/common/UserData_Base.h"
#include "engine/BigInt.h"

namespace Dunvarra::Common {

/// Gems, gold, experience accumulated since level 1, and the player level that follows from it.
/// Setters raise the matching UserData events.
class UserData_Currency : public UserData_Base {
public:
    const Engine::BigInt& Gem() const { return _gem; }
    /// Stores `value` (a negative one as 0) and raises OnChangedGemEvent with it.
    void SetGem(Engine::BigInt value);
    const Engine::BigInt& Gold() const { return _gold; }
    /// Stores `value` (a negative one as 0) and raises OnChangedGoldEvent with it.
    void SetGold(Engine::BigInt value);
    const Engine::BigInt& Exp_Acc() const { return _exp_Acc; }
    /// Stores `value` (logging an error, but storing it, when it is below the stored one), raises
    /// OnChangedExpEvent, then moves the level up to the one `value` reaches.
    void SetExp_Acc(Engine::BigInt value);
    int Level() const { return _level; }

    /// The experience gained inside the current level.
    Engine::BigInt Exp() const;
    /// The filled fraction 0..1 of the current level's experience bar.
    float GetCurLevelExpRate() const;

private:
    // Only ever raises the level; a lower value is logged and ignored.
    void SetLevel(int value);

    Engine::BigInt _gem;
    Engine::BigInt _gold;
    Engine::BigInt _exp_Acc;
    int _level = 1;
};

}  // namespace Dunvarra::Common
