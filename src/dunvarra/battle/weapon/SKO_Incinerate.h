#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// A burst of fire on the host's target (in front of the host without one).
class SKO_Incinerate final : public BattleSkillObject {
public:
    SKO_Incinerate();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
};

}  // namespace Dunvarra::Battle
