#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// A burst of fire on the host's target (in front of the host without one).
class SKO_Incinerate final : public BattleSkillObject {
public:
    SKO_Incinerate();
    using BattleSkillObject::DoSkill;
    /// The burst on `aimingTargetUnit`.
    void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) override;
    /// The burst on the target the host aims at (at the host's anchor without one).
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;

private:
    void Burst(Unit& host, const Unit* target);
};

}  // namespace Dunvarra::Battle
