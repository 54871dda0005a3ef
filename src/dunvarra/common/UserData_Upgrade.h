#pragma once

#include <vector>

#include "dunvarra/common/E_UpgradeCategory.h"
#include "dunvarra/common/UserData_Base.h"

namespace Dunvarra::Common {

/// The levels of the permanent stat upgrades, indexed by E_UpgradeCategory value. A missing entry
/// is level 1; every operation first fills the list with 1s up to the category's index.
class UserData_Upgrade : public UserData_Base {
public:
    const std::vector<int>& StatLevels() const { return _statLevels; }
    void SetStatLevels(std::vector<int> value) { _statLevels = std::move(value); }

    /// The category's level.
    int GetLevel(E_UpgradeCategory category);
    /// Raises the category's level by one; the new level.
    int LevelUp(E_UpgradeCategory category);
    /// Sets the category's level; `level`.
    int SetLevel(E_UpgradeCategory category, int level);

private:
    int& Entry(E_UpgradeCategory category);

    std::vector<int> _statLevels;
};

}  // namespace Dunvarra::Common
