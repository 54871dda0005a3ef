#include "dunvarra/battle/weapon/SKO_Incinerate.h"

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_Incinerate::SKO_Incinerate() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_Incinerate) {}

void SKO_Incinerate::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector)) return;
    // The target is the one the host is aiming at; without one the fire starts at the host's anchor.
    const UnitAIBase* ai = hostUnit->AI();
    const Unit* target = ai != nullptr ? ai->CurAimingTarget() : nullptr;
    const Engine::Vector3 at = target != nullptr ? target->GetTransform().Position() : Engine::Vector3(0.0f);
    hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_Incinerate, hostUnit->LookVector(), at);
}

}  // namespace Dunvarra::Battle
