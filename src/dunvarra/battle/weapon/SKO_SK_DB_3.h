#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Effect;

/// Whirlwind: for 2.5 s the host may walk while a spinning hit box strikes every 0.1 s.
class SKO_SK_DB_3 final : public BattleSkillObject {
public:
    static constexpr float Duration = 2.5f;
    static constexpr float HitInterval = 0.1f;

    SKO_SK_DB_3();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
    void OnDisable() override;

private:
    Engine::Routine CO_Whirlwind();
    void EndEffect();

    Engine::Ref<Effect> _whirlwindFx;
};

}  // namespace Dunvarra::Battle
