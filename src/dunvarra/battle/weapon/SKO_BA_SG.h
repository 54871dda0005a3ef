#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Shotgun: seven pellets fanned one degree apart around the facing.
class SKO_BA_SG final : public BattleSkillObject {
public:
    static constexpr int PelletCount = 7;

    SKO_BA_SG();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) override;
};

}  // namespace Dunvarra::Battle
