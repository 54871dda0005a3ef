/*
 * Turns a gun type into its short code; a number cast to the enum that matches no enumerator falls
 * past the switch to the empty result.
 */
#include "dunvarra/battle/hud/E_GunType.h"

namespace Dunvarra::Battle {

std::string_view GetStringCode(E_GunType type) {
    switch (type) {
        case E_GunType::HANDGUN:
            return "HG";
        case E_GunType::SHOTGUN:
            return "SG";
        case E_GunType::ASSULT_RIFLE:
            return "AR";
        case E_GunType::SUB_MACHINE_GUN:
            return "SMG";
        case E_GunType::SNIPER_RIFLE:
            return "RF";
    }
    return "";
}

}  // namespace Dunvarra::Battle
