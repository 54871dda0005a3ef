/*
 * Shares one aim-and-fire routine among several basic attacks, which differ in the bullet id their
 * constructors pass. The shot follows the host's facing as it stands after TakeAim succeeds.
 */
#include "dunvarra/battle/weapon/SKO_BA_Straight.h"

#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

using Kelvaro::Statics::BulletInfo;
using Kelvaro::Statics::SkillInfo;

// The id is kept as a view, not a copy, so its characters must outlive this object.
SKO_BA_Straight::SKO_BA_Straight(std::string_view bulletId)
    : BattleSkillObject(SkillInfo::SK_RV), _bulletId(bulletId) {}

void SKO_BA_Straight::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    if (!TakeAim(hostUnit, aimingTargetUnit)) return;
    hostUnit->CreateBullet(_bulletId, hostUnit->LookVector(), Engine::Vector3(0.0f));
}

SKO_BA_AR::SKO_BA_AR() : SKO_BA_Straight(BulletInfo::B_Pistol) {}
SKO_BA_MG::SKO_BA_MG() : SKO_BA_Straight(BulletInfo::B_Pistol) {}
SKO_BA_RF::SKO_BA_RF() : SKO_BA_Straight(BulletInfo::B_Rifle) {}

}  // namespace Dunvarra::Battle
