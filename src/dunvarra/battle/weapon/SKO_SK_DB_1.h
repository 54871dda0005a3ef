#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Dash slash: a slashing hit box and a 6-unit dash along the aim, ended at once.
class SKO_SK_DB_1 final : public BattleSkillObject {
public:
    static constexpr float DashLength = 6.0f;
    static constexpr float DashTime = 0.01f;

    SKO_SK_DB_1();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;

private:
    Engine::Routine CO_Dash(Engine::Vector3 destination);
};

}  // namespace Dunvarra::Battle
