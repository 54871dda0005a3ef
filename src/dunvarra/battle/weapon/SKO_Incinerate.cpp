/*
 * Creates one fire bullet at a target's position, with both DoSkill overloads aiming first and
 * then sharing Burst. They differ in where the target comes from: the caller, or the host's AI.
 */
#include "dunvarra/battle/weapon/SKO_Incinerate.h"

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_Incinerate::SKO_Incinerate() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_Incinerate) {}

void SKO_Incinerate::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    // Without a target this overload does nothing, while the direction overload still fires.
    if (aimingTargetUnit == nullptr || !TakeAim(hostUnit, aimingTargetUnit)) return;
    Burst(*hostUnit, aimingTargetUnit);
}

void SKO_Incinerate::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::KeepLook)) return;
    // Used along a direction, which carries no target: the host's aim tells where the target is.
    const UnitAIBase* ai = hostUnit->AI();
    Burst(*hostUnit, ai != nullptr ? ai->CurAimingTarget() : nullptr);
}

void SKO_Incinerate::Burst(Unit& host, const Unit* target) {
    // The position is read once, at the cast; CreateBullet gets a point here, not the unit.
    const Engine::Vector3 at = target != nullptr ? target->GetTransform().Position() : Engine::Vector3(0.0f);
    host.CreateBullet(Kelvaro::Statics::BulletInfo::B_Incinerate, host.LookVector(), at);
}

}  // namespace Dunvarra::Battle
