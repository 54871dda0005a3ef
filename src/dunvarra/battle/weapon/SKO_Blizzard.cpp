/*
 * Lays a row of lightning bullets over time. DoSkill copies the host's position and look at the
 * cast and hands them to CO_Blizzard, which asks for the host again before each strike and drops
 * the rest if it is gone.
 */
#include "dunvarra/battle/weapon/SKO_Blizzard.h"

#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_Blizzard::SKO_Blizzard() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_Blizzard) {}

void SKO_Blizzard::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::KeepLook)) return;
    StartCoroutine(CO_Blizzard(hostUnit->GetTransform().Position(), hostUnit->LookVector()));
}

Engine::Routine SKO_Blizzard::CO_Blizzard(Engine::Vector3 origin, Engine::Vector3 direction) {
    for (int i = 0; i < StrikeCount; ++i) {
        Unit* host = HostUnit();
        if (host == nullptr) co_return;
        // The line is laid where the host stood when it cast, so walking on does not bend it.
        const Engine::Vector3 at = origin + direction * (static_cast<float>(i + 1) * StrikeSpacing);
        host->CreateBullet(Kelvaro::Statics::BulletInfo::B_Lightning, direction, at);
        // No wait follows the last strike, so seven strikes take six waits, 6 * 0.15 = 0.9 s.
        if (i + 1 < StrikeCount) co_await CO_WaitBattleSeconds(StrikeInterval);
    }
}

}  // namespace Dunvarra::Battle
