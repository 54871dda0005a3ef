#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// One sonic wave along the aim.
class SKO_SonicWave final : public BattleSkillObject {
public:
    SKO_SonicWave();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
};

}  // namespace Dunvarra::Battle
