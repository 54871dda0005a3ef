/*
 * Dashes the host forward along its look, with a hit box, an effect and a sound created before the
 * move starts. CO_Dash then moves the host and ends its state.
 */
#include "dunvarra/battle/weapon/SKO_SK_DB_1.h"

#include <glm/geometric.hpp>

#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SK_DB_1::SKO_SK_DB_1() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_DB_1) {}

void SKO_SK_DB_1::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::TurnToAim)) return;
    // Must come after TakeAim, which may turn the host: the end point is built from the look it
    // leaves.
    const Engine::Vector3 destination =
        hostUnit->GetTransform().Position() + hostUnit->LookVector() * DashLength;
    hostUnit->CreateBullet(Kelvaro::Statics::BulletInfo::B_DashSlash_HitBox, hostUnit->LookVector(),
                           Engine::Vector3(0.0f));
    hostUnit->CreateEffect(Kelvaro::Statics::EffectInfo::FX_DashSlash, Engine::Vector3(0.0f));
    PlaySfx("Sounds/SFX/Ilsum", 1.0f, 1.0f);
    StartCoroutine(CO_Dash(destination));
}

Engine::Routine SKO_SK_DB_1::CO_Dash(Engine::Vector3 destination) {
    co_await CO_MoveHost(destination, DashTime);
    // Runs only once the move is over, and the host may be gone by then.
    if (Unit* host = HostUnit()) host->TerminateState();
}

}  // namespace Dunvarra::Battle
