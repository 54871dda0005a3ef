#pragma once

#include "dunvarra/common/UserData_Cards.h"
#include "dunvarra/common/WeaponOwnInfo.h"

namespace Dunvarra::Common {

/// Equipped weapon slots and owned weapon cards.
class UserData_Weapon : public UserData_Cards<WeaponOwnInfo> {};

}  // namespace Dunvarra::Common
