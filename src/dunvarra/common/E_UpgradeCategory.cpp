/*
 * Maps an upgrade category to its name and to the key of its price graph, with a defined answer
 * for values outside the list.
 */
#include "dunvarra/common/E_UpgradeCategory.h"

#include <array>
#include <string_view>

namespace Dunvarra::Common {

std::string ToString(E_UpgradeCategory category) {
    // Indexed by the enum's value, so the order must follow the enum: AtkSpd is 2 and finds the
    // third entry.
    static constexpr std::array<std::string_view, 6> names = {"None", "Atk",      "AtkSpd",
                                                              "Hp",   "CritRate", "CritDmg"};
    const int value = static_cast<int>(category);
    if (value >= 0 && value < static_cast<int>(names.size()))
        return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

const char* PriceGraphOf(E_UpgradeCategory category) {
    switch (category) {
        case E_UpgradeCategory::Atk:
            return "PG_UPG_ATK";
        case E_UpgradeCategory::AtkSpd:
            return "PG_UPG_ATKSPD";
        case E_UpgradeCategory::Hp:
            return "PG_UPG_HP";
        case E_UpgradeCategory::CritRate:
            return "PG_UPG_CRITRATE";
        case E_UpgradeCategory::CritDmg:
            return "PG_UPG_CRITDMG";
        // Listed without a default label, so compilers that warn about unhandled enum values can
        // point out a new category.
        case E_UpgradeCategory::None:
            break;
    }
    return nullptr;
}

}  // namespace Dunvarra::Common
