#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Dual blades: a short lunge toward the target (none while the joystick steers), then a blade
/// hit box with a bash from the right and the left in turn.
class SKO_BA_DB final : public BattleSkillObject {
public:
    static constexpr float StepWithoutTarget = 0.6f;
    static constexpr float LungeLength = 1.5f;

    SKO_BA_DB();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) override;

private:
    void Lunge(Unit& host, const Unit* target) const;
    bool _isLeftTurn = false;
};

}  // namespace Dunvarra::Battle
