/*
 * Stores the two marker managers for the getters in the header; calling it again replaces both,
 * and either may be null.
 */
#include "dunvarra/battle/unit/UnitBasicCompos.h"

#include "dunvarra/battle/marker/BattleUnitAtkRangeManager.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"

namespace Dunvarra::Battle {

void UnitBasicCompos::Bind(BattleUnitShadowManager* shadowManager,
                           BattleUnitAtkRangeManager* atkRangeManager) {
    _shadowManager = shadowManager;
    _atkRangeManager = atkRangeManager;
}

}  // namespace Dunvarra::Battle
