#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// A fire shield on the host and a small heal.
class SKO_Barrier final : public BattleSkillObject {
public:
    static constexpr int HealAmount = 100;

    SKO_Barrier();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
};

}  // namespace Dunvarra::Battle
