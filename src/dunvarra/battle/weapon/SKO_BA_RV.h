#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Revolver: one pistol shot aimed at the target, from the right and the left hand in turn, with
/// a muzzle flash.
class SKO_BA_RV final : public BattleSkillObject {
public:
    static constexpr float HandOffset = 0.2f;

    SKO_BA_RV();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) override;

private:
    bool _isLeftTurn = false;
};

}  // namespace Dunvarra::Battle
