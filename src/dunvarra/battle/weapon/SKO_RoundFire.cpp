/*
 * Fires pairs of opposite pistol bullets while turning the firing direction a full circle. DoSkill
 * takes the starting direction from the host's look, and CO_RoundFire runs the sequence, stopping
 * early if the host is gone. The classes at the end differ only in the skill record they pass up.
 */
#include "dunvarra/battle/weapon/SKO_RoundFire.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

using Kelvaro::Statics::SkillInfo;

void SKO_RoundFire::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::KeepLook)) return;
    StartCoroutine(CO_RoundFire(hostUnit->LookVector()));
}

Engine::Routine SKO_RoundFire::CO_RoundFire(Engine::Vector3 direction) {
    // 360 / 20 = 18 degrees. As each pair covers two opposite directions, pair 10 has turned 180
    // degrees and fires along the same line as pair 0.
    constexpr float TurnPerPair = 360.0f / static_cast<float>(PairCount);
    for (int i = 0; i < PairCount; ++i) {
        Unit* host = HostUnit();
        if (host == nullptr) co_return;
        // Read anew for each pair, so the ring's centre follows a host that moves.
        const Engine::Vector3 center = host->GetTransform().Position();
        const Engine::Vector3 back = TorvinExtension::RotateYAxis(direction, 180.0f);
        host->CreateBullet(Kelvaro::Statics::BulletInfo::B_Pistol_Red, direction, center + direction);
        host->CreateBullet(Kelvaro::Statics::BulletInfo::B_Pistol_Red, back, center + back);
        direction = TorvinExtension::RotateYAxis(direction, TurnPerPair);
        co_await CO_WaitBattleSeconds(TotalTime / static_cast<float>(PairCount));
    }
}

SKO_SK_AR::SKO_SK_AR() : SKO_RoundFire(SkillInfo::SK_AR) {}
SKO_SK_MG::SKO_SK_MG() : SKO_RoundFire(SkillInfo::SK_MG) {}
SKO_SK_RF::SKO_SK_RF() : SKO_RoundFire(SkillInfo::SK_RF) {}
SKO_SK_RV::SKO_SK_RV() : SKO_RoundFire(SkillInfo::SK_RV) {}
SKO_SK_SG::SKO_SK_SG() : SKO_RoundFire(SkillInfo::SK_SG) {}
SKO_SK_SM::SKO_SK_SM() : SKO_RoundFire(SkillInfo::SK_SM) {}
SKO_SK_DB_4::SKO_SK_DB_4() : SKO_RoundFire(SkillInfo::SK_DB_4) {}

}  // namespace Dunvarra::Battle
