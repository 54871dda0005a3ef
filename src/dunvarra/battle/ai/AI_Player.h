#pragma once

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "engine/Object.h"

namespace Kelvaro::Statics {
class WeaponInfo;
}

namespace Dunvarra::Battle {

class Player;

/// The player character when the joystick is not held: aims at the nearest enemy, closes in to
/// the weapon's battle range, attacks; in auto mode also uses skills. Between waves it walks on.
class AI_Player : public UnitAIBase {
public:
    void InitAI(Unit* unit) override;
    using UnitAIBase::InitAI;
    void UpdateAI_Alive() override;
    void DoBasicAttackAI() override;
    void UpdateAimingTarget() override;

    /// min(max(0.2, cool x 0.5), cool): the lock a basic attack puts on the state.
    static float BasicAttackStateLock(float basicAttackCoolTime);
    /// The weapon's basic-attack cool-down shortened by the unit's attack-speed bonus.
    static float WeaponCoolTime(const Kelvaro::Statics::WeaponInfo& weapon, const Unit& unit);

private:
    void UpdateInBattle();
    void SkillCheck();
    void MoveCheck();
    void BasicAttackCheck();
    bool IsJoystickHeld() const;

    Engine::Ref<Player> _hostPlayer;
};

}  // namespace Dunvarra::Battle
