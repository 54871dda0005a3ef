#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// A line of seven lightning strikes walking away from the host, one unit and 0.15 s apart.
class SKO_Blizzard final : public BattleSkillObject {
public:
    static constexpr int StrikeCount = 7;
    static constexpr float StrikeSpacing = 1.0f;
    static constexpr float StrikeInterval = 0.15f;

    SKO_Blizzard();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;

private:
    Engine::Routine CO_Blizzard(Engine::Vector3 origin, Engine::Vector3 direction);
};

}  // namespace Dunvarra::Battle
