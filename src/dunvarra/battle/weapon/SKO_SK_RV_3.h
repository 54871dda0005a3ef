#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Lightning back-step: a lightning ball along the aim while stepping back 2 units.
class SKO_SK_RV_3 final : public BattleSkillObject {
public:
    static constexpr float StepLength = 2.0f;
    static constexpr float StepTime = 0.4f;

    SKO_SK_RV_3();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
};

}  // namespace Dunvarra::Battle
