#pragma once

#include <string_view>

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// A basic attack of one bullet straight along the host's facing.
class SKO_BA_Straight : public BattleSkillObject {
public:
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) override;

protected:
    explicit SKO_BA_Straight(std::string_view bulletId);

private:
    std::string_view _bulletId;
};

/// Assault rifle: one pistol shot.
class SKO_BA_AR final : public SKO_BA_Straight {
public:
    SKO_BA_AR();
};

/// Machine gun: one pistol shot.
class SKO_BA_MG final : public SKO_BA_Straight {
public:
    SKO_BA_MG();
};

/// Rifle: one rifle shot.
class SKO_BA_RF final : public SKO_BA_Straight {
public:
    SKO_BA_RF();
};

}  // namespace Dunvarra::Battle
