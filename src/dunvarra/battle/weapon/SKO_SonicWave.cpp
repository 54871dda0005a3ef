/*
 * Fires a single bullet along the host's look, with no coroutine or state of its own.
 */
#include "dunvarra/battle/weapon/SKO_SonicWave.h"

#include "dunvarra/battle/unit/Unit.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SonicWave::SKO_SonicWave() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_SonicWave) {}

void SKO_SonicWave::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    // The look is read after this call, and nothing is fired if it fails.
    if (!TakeAim(hostUnit, lookVector, Facing::KeepLook)) return;
    hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_SonicWave, hostUnit->LookVector(),
                           Engine::Vector3(0.0f));
}

}  // namespace Dunvarra::Battle
