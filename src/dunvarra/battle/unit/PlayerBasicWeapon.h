#pragma once

#include <string_view>

namespace Kelvaro::Statics {
class WeaponInfo;
}

namespace Dunvarra::Battle {

class Player;
class Unit;

/// The player's weapon as far as the basic attack goes: the weapon record and one pooled bullet
/// per attack at the target. The full weapon with its skills and models replaces it.
class PlayerBasicWeapon {
public:
    /// The record of `weaponKey`; false (logged by the lookup) when there is none.
    bool Init(std::string_view weaponKey);
    const Kelvaro::Statics::WeaponInfo* Info() const { return _info; }

    /// The bullet this weapon's basic attack fires: a shot for ranged weapons, a blade hit box
    /// for the others.
    std::string_view BasicBulletId() const;
    /// Fires one basic bullet from `player` toward `target` (straight ahead without one).
    void DoBasicAttack(Player& player, Unit* target) const;
    /// Seconds until skill `index` (0..2) is ready; skills are not carried yet, so never ready.
    float GetSkillRemainTime(int index) const;

private:
    const Kelvaro::Statics::WeaponInfo* _info = nullptr;
};

}  // namespace Dunvarra::Battle
