/*
 * Turns a camp into its enumerator's name, or "?" for a value outside the enum.
 */
#include "dunvarra/battle/unit/E_Camp.h"

namespace Dunvarra::Battle {

std::string_view ToString(E_Camp camp) {
    switch (camp) {
        case E_Camp::None:
            return "None";
        case E_Camp::Ally:
            return "Ally";
        case E_Camp::Enemy:
            return "Enemy";
    }
    return "?";
}

}  // namespace Dunvarra::Battle
