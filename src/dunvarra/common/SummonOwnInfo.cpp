/*
 * Looks up a new card's rarity by its id; an id without a record skips the assignment.
 */
#include "dunvarra/common/SummonOwnInfo.h"

#include "dunvarra/common/LocalDataManager.h"

namespace Dunvarra::Common {

SummonOwnInfo::SummonOwnInfo(std::string id) : Id(std::move(id)) {
    if (const auto* info = LocalDataManager::GetSummonInfo(Id)) Rarity = info->Rarity;
}

}  // namespace Dunvarra::Common
