/*
 * Takes a new card's rarity from its weapon record; without one it stays 0.
 */
#include "dunvarra/common/WeaponOwnInfo.h"

#include "dunvarra/common/LocalDataManager.h"

namespace Dunvarra::Common {

WeaponOwnInfo::WeaponOwnInfo(std::string id) : Id(std::move(id)) {
    // Reads the member Id, since the parameter has been moved from.
    if (const auto* info = LocalDataManager::GetWeaponInfo(Id)) Rarity = info->Rarity;
}

}  // namespace Dunvarra::Common
