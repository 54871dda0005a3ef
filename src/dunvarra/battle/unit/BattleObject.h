#pragma once

#include "dunvarra/battle/unit/E_BattleObjectType.h"
#include "dunvarra/common/BehaviourBase.h"

namespace Dunvarra::Battle {

/// Every unit, bullet and effect. The type tells a touching bullet what it met.
class BattleObject : public Common::BehaviourBase {
public:
    E_BattleObjectType BattleObjectType() const { return _battleObjectType; }
    void SetBattleObjectType(E_BattleObjectType type) { _battleObjectType = type; }

protected:
    E_BattleObjectType _battleObjectType = E_BattleObjectType::NONE;
};

}  // namespace Dunvarra::Battle
