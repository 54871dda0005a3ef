#pragma once

#include "dunvarra/battle/unit/Unit.h"

namespace Dunvarra::Battle {

/// A unit of the enemy side; everything it does is a unit's.
class Enemy : public Unit {};

}  // namespace Dunvarra::Battle
