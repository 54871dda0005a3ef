#pragma once

#include <string>

namespace Dunvarra::Common {

/// The permanent stat upgrades; the values index the stored upgrade levels.
enum class E_UpgradeCategory { None = 0, Atk = 1, AtkSpd = 2, Hp = 3, CritRate = 4, CritDmg = 5 };

/// The value's name ("Atk"), or its number for a value outside the list.
std::string ToString(E_UpgradeCategory category);

/// The power graph that prices the category's levels ("PG_UPG_ATK", ...); null for None or a value
/// outside the list.
const char* PriceGraphOf(E_UpgradeCategory category);

}  // namespace Dunvarra::Common
