#pragma once

#include <string_view>

namespace Dunvarra::Battle {

enum class E_UnitState {
    None = 0,
    Summon = 1,
    Idle = 2,
    Attack = 3,
    Airborne = 4,
    Stun = 5,
    Skill1 = 6,
    Skill2 = 7,
    Skill3 = 8,
    Skill4 = 9,
    Swap = 10,
    StageSkipping = 11,
    Die = 12,
};

/// The key's name, used by the state machine's log lines.
std::string_view ToString(E_UnitState state);

}  // namespace Dunvarra::Battle
