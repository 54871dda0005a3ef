#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Sword-wave frenzy: ten waves along the aim, one every 0.08 s.
class SKO_SK_DB_2 final : public BattleSkillObject {
public:
    static constexpr int WaveCount = 10;
    static constexpr float WaveInterval = 0.08f;

    SKO_SK_DB_2();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;

private:
    Engine::Routine CO_Frenzy();
    void FireWave(Unit& host);
};

}  // namespace Dunvarra::Battle
