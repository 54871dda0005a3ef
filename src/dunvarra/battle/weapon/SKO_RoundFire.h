#pragma once

#include <string_view>

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// A ring of red shots: pairs fired back to back, turned 18 degrees after each pair, a full turn in
/// twenty pairs. Every firearm's first skill and the blades' fourth share it under their own record.
class SKO_RoundFire : public BattleSkillObject {
public:
    static constexpr int PairCount = 20;
    static constexpr float TotalTime = 0.1f;

    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;

protected:
    explicit SKO_RoundFire(std::string_view skillId) : BattleSkillObject(skillId) {}

private:
    Engine::Routine CO_RoundFire(Engine::Vector3 direction);
};

class SKO_SK_AR final : public SKO_RoundFire {
public:
    SKO_SK_AR();
};
class SKO_SK_MG final : public SKO_RoundFire {
public:
    SKO_SK_MG();
};
class SKO_SK_RF final : public SKO_RoundFire {
public:
    SKO_SK_RF();
};
class SKO_SK_RV final : public SKO_RoundFire {
public:
    SKO_SK_RV();
};
class SKO_SK_SG final : public SKO_RoundFire {
public:
    SKO_SK_SG();
};
class SKO_SK_SM final : public SKO_RoundFire {
public:
    SKO_SK_SM();
};
class SKO_SK_DB_4 final : public SKO_RoundFire {
public:
    SKO_SK_DB_4();
};

}  // namespace Dunvarra::Battle
