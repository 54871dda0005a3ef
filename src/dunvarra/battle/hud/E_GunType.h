#pragma once

#include <string_view>

namespace Dunvarra::Battle {

enum class E_GunType : int {
    HANDGUN = 0,
    SHOTGUN = 1,
    ASSULT_RIFLE = 2,
    SUB_MACHINE_GUN = 3,
    SNIPER_RIFLE = 4
};

/// "HG", "SG", "AR", "SMG", "RF"; empty for any other value.
std::string_view GetStringCode(E_GunType type);

}  // namespace Dunvarra::Battle
