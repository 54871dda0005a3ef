#pragma once

#include "dunvarra/common/SummonOwnInfo.h"
#include "dunvarra/common/UserData_Cards.h"

namespace Dunvarra::Common {

/// Equipped summon slots and owned summon cards.
class UserData_Summon : public UserData_Cards<SummonOwnInfo> {};

}  // namespace Dunvarra::Common
