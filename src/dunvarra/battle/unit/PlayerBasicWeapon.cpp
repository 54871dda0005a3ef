/*
 * Ties the player's basic attack to one weapon record: Init stores the looked-up record,
 * BasicBulletId picks a bullet from its IsRange flag, and DoBasicAttack has the player create that
 * bullet.
 */
#include "dunvarra/battle/unit/PlayerBasicWeapon.h"

#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

bool PlayerBasicWeapon::Init(std::string_view weaponKey) {
    _info = Common::LocalDataManager::GetWeaponInfo(weaponKey);
    return _info != nullptr;
}

std::string_view PlayerBasicWeapon::BasicBulletId() const {
    // A missing record counts as ranged, so an attack after a failed Init still gets the pistol
    // bullet.
    const bool ranged = _info == nullptr || _info->IsRange;
    return ranged ? Kelvaro::Statics::BulletInfo::B_Pistol : Kelvaro::Statics::BulletInfo::B_Blade_HitBox;
}

void PlayerBasicWeapon::DoBasicAttack(Player& player, Unit* target) const {
    player.CreateBullet(BasicBulletId(), target);
}

float PlayerBasicWeapon::GetSkillRemainTime(int /*index*/) const {
    return 999999.0f;
}

}  // namespace Dunvarra::Battle
