/*
 * Stores the current stage and lets it pull the farthest one up: 5, then 3, leaves farthest at 5.
 */
#include "dunvarra/common/UserData_Battle.h"

#include "dunvarra/common/LocalDataManager.h"

namespace Dunvarra::Common {

void UserData_Battle::SetStage(int value) {
    _stage = value;
    if (value > _stage_Farthest) _stage_Farthest = value;
}

bool UserData_Battle::IsBossStage() const {
    return LocalDataManager::IsBossStage(_stage);
}

}  // namespace Dunvarra::Common
