#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Sub-machine gun: one pistol shot scattered up to 15 degrees either way, from either hand in turn.
class SKO_BA_SM final : public BattleSkillObject {
public:
    static constexpr float HandOffset = 0.2f;
    static constexpr float Spread = 15.0f;

    SKO_BA_SM();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) override;

private:
    bool _isLeftTurn = false;
};

}  // namespace Dunvarra::Battle
