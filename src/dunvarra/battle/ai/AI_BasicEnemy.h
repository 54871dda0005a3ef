#pragma once

#include <string>
#include <utility>

#include "dunvarra/battle/ai/UnitAIBase.h"

namespace Dunvarra::Battle {

/// Goes for the player unless a summon is very close, closes in to its battle range and shoots.
class AI_BasicEnemy : public UnitAIBase {
public:
    static constexpr float NearAllyDistance = 2.5f;

    void InitAI(Unit* unit) override;
    using UnitAIBase::InitAI;
    void UpdateAI_Alive() override;
    void DoBasicAttackAI() override;
    void FireSingleSkillBullet(int bulletIndex) override;
    void DieAI() override;
    void UpdateAimingTarget() override;

    /// Editor-set; "" fires "B_Pistol_E".
    void SetAtkBulletID(std::string id) { _atkBulletID = std::move(id); }
    const std::string& AtkBulletID() const { return _atkBulletID; }

private:
    void FireBasicBullet();

    std::string _atkBulletID;
};

}  // namespace Dunvarra::Battle
