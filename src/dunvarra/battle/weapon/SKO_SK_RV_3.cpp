/*
 * Fires a lightning ball and moves the host backward in the same call. The two directions come
 * from different sources, the host's look and AimDirection, so they need not be opposite.
 */
#include "dunvarra/battle/weapon/SKO_SK_RV_3.h"

#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SK_RV_3::SKO_SK_RV_3() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV_3) {}

void SKO_SK_RV_3::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::KeepLook)) return;
    const Engine::Vector3 look = hostUnit->LookVector();
    hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_LightningBall, look, Engine::Vector3(0.0f));
    PlaySfx("Sounds/SFX/Lightning Spelll 06", 1.5f, 1.0f);
    // The bolt leaves along the host's look; the step goes back against the aim.
    const Engine::Vector3 away = AimDirection(*hostUnit, lookVector);
    // The end point is fixed from the position at the cast, and the move takes 0.4 s.
    StartCoroutine(CO_MoveHost(hostUnit->GetTransform().Position() - away * StepLength, StepTime));
}

}  // namespace Dunvarra::Battle
