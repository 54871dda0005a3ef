/*
 * Names an upgrade category by indexing a table kept in enum order.
 */
#include "dunvarra/common/E_UpgradeCategory.h"

#include <array>
#include <string_view>

namespace Dunvarra::Common {

std::string ToString(E_UpgradeCategory category) {
    static constexpr std::array<std::string_view, 6> names = {"None", "Atk",      "AtkSpd",
                                                              "Hp",   "CritRate", "CritDmg"};
    const int value = static_cast<int>(category);
    // The lower bound is tested before the cast to size_t; 6 or -1 skips the table and prints as
    // its number.
    if (value >= 0 && value < static_cast<int>(names.size()))
        return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

}  // namespace Dunvarra::Common
