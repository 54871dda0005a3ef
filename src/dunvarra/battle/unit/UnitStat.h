#pragma once

#include "engine/BigInt.h"

namespace Kelvaro::Statics {
class UnitInfo;
}

namespace Dunvarra::Battle {

/// A unit's combat numbers. Copies are independent (bullets keep a snapshot of their shooter's).
class UnitStat {
public:
    UnitStat() = default;
    /// Movement and ranges from the unit record; health and attack 999; no critical bonuses.
    explicit UnitStat(const Kelvaro::Statics::UnitInfo& info);

    Engine::BigInt MaxHp = 999;
    float AtkSpd = 1.0f;  // attacks per second
    Engine::BigInt Attack = 10;
    float AtkRange = 1.0f;
    float BattleRange = 1.0f;
    float MoveSpeed = 5.0f;
    float CritRate = 0.0f;
    float CritDmgRate_Add = 0.0f;
    float AtkSpdRate_Add = 0.0f;
    Engine::BigInt DropGold = 1;
    Engine::BigInt DropExp = 1;
};

}  // namespace Dunvarra::Battle
