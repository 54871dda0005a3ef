/*
 * Maps each unit state to its enumerator's spelling through a switch; the views point at string
 * literals, so callers may keep them without copying.
 */
#include "dunvarra/battle/state/E_UnitState.h"

namespace Dunvarra::Battle {

std::string_view ToString(E_UnitState state) {
    switch (state) {
        case E_UnitState::None:
            return "None";
        case E_UnitState::Summon:
            return "Summon";
        case E_UnitState::Idle:
            return "Idle";
        case E_UnitState::Attack:
            return "Attack";
        case E_UnitState::Airborne:
            return "Airborne";
        case E_UnitState::Stun:
            return "Stun";
        case E_UnitState::Skill1:
            return "Skill1";
        case E_UnitState::Skill2:
            return "Skill2";
        case E_UnitState::Skill3:
            return "Skill3";
        case E_UnitState::Skill4:
            return "Skill4";
        case E_UnitState::Swap:
            return "Swap";
        case E_UnitState::StageSkipping:
            return "StageSkipping";
        case E_UnitState::Die:
            return "Die";
    }
    // Reached only by a value outside the enumerators, such as 13 from a cast. Having no default
    // label lets compilers warn when a new state lacks its case.
    return "?";
}

}  // namespace Dunvarra::Battle
