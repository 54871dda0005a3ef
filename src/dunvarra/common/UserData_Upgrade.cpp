#include "dunvarra/common/UserData_Upgrade.h"

#include <algorithm>
#include <limits>

namespace Dunvarra::Common {

int& UserData_Upgrade::Entry(E_UpgradeCategory category) {
    // Only the named categories reach here; a value cast from a negative number counts as None.
    const auto index = static_cast<std::size_t>(std::max(0, static_cast<int>(category)));
    if (_statLevels.size() <= index) _statLevels.resize(index + 1, 1);
    return _statLevels[index];
}

int UserData_Upgrade::GetLevel(E_UpgradeCategory category) {
    return Entry(category);
}

int UserData_Upgrade::LevelUp(E_UpgradeCategory category) {
    int& level = Entry(category);
    // A stored level can be any int; the top one stays where it is instead of wrapping.
    if (level < std::numeric_limits<int>::max()) ++level;
    return level;
}

int UserData_Upgrade::SetLevel(E_UpgradeCategory category, int level) {
    return Entry(category) = level;
}

}  // namespace Dunvarra::Common
