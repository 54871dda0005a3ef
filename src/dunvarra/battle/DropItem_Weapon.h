#pragma once

#include <string>
#include <string_view>

#include "dunvarra/battle/BattleDropItem.h"

namespace Dunvarra::Battle {

/// A weapon card; eating it adds the card to the user's weapons.
class DropItem_Weapon : public BattleDropItem {
public:
    void StartDrop() override;
    void StartDrop(std::string_view weaponKey);
    void EatItem() override;
    const std::string& WeaponKey() const { return _weaponKey; }

private:
    std::string _weaponKey;
};

}  // namespace Dunvarra::Battle
