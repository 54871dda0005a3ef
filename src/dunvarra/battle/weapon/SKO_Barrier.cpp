/*
 * Acts on the host alone: the direction is ignored and TakeAim is not called, so the null check
 * and SetHost are done here before the shield effect and the heal.
 */
#include "dunvarra/battle/weapon/SKO_Barrier.h"

#include "dunvarra/battle/unit/Unit.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_Barrier::SKO_Barrier() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_Barrier) {}

void SKO_Barrier::DoSkill(Unit* hostUnit, const Engine::Vector3& /*lookVector*/) {
    if (hostUnit == nullptr) return;
    SetHost(hostUnit);
    hostUnit->CreateEffect(Kelvaro::Statics::EffectInfo::FX_FireShield, Engine::Vector3(0.0f));
    hostUnit->Heal(Engine::BigInt(HealAmount));
}

}  // namespace Dunvarra::Battle
