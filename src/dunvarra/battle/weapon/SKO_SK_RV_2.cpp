/*
 * Dashes the host while outside calls to FireSingleSkillBullet shoot at targets chosen at the
 * cast. DoSkill queues the targets' hashes, sets the shot count and stores both ends of the dash;
 * each accepted event then uses up one shot and one queue entry.
 */
#include "dunvarra/battle/weapon/SKO_SK_RV_2.h"

#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SK_RV_2::SKO_SK_RV_2() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_RV_2) {}

void SKO_SK_RV_2::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (hostUnit == nullptr) return;
    SetHost(hostUnit);
    QueueTargets(*hostUnit);
    _shotsLeft = ShotCount;
    const Engine::Vector3 direction = AimDirection(*hostUnit, lookVector);
    _dashStart = hostUnit->GetTransform().Position();
    _dashDestination = _dashStart + direction * DashLength;
    StartCoroutine(CO_MoveHost(_dashDestination, DashTime));
}

void SKO_SK_RV_2::QueueTargets(const Unit& host) {
    _targetQueue.clear();
    BattleRegistry* registry = BattleRegistry::Shared();
    if (registry == nullptr) return;
    const auto nearest = registry->GetNearEnemies(host.GetTransform().Position(), -1.0f, TargetCount);
    // Returning here also keeps the modulo below from dividing by zero. With two enemies A and B
    // the queue becomes A B A B A B; with five, the nearest gets the sixth shot too.
    if (nearest.empty()) return;
    // Fewer enemies than shots: the same ones again, in the same order, round and round.
    for (std::size_t i = 0; _targetQueue.size() < static_cast<std::size_t>(ShotCount); ++i)
        _targetQueue.push_back(nearest[i % nearest.size()].unit->Hash());
}

void SKO_SK_RV_2::FireSingleSkillBullet(int bulletIndex) {
    Unit* host = HostUnit();
    if (bulletIndex != FireEventIndex || host == nullptr || _shotsLeft <= 0) return;
    // Counted before the target is looked up, so a shot at a lost target is still spent.
    --_shotsLeft;
    BattleRegistry* registry = BattleRegistry::Shared();
    Unit* target = nullptr;
    if (!_targetQueue.empty()) {
        if (registry != nullptr) target = registry->GetUnitByHash(_targetQueue.front());
        // Removed even when no unit was found, which keeps the queue in step with the shots.
        _targetQueue.pop_front();
    }
    if (target != nullptr && target->IsAlive()) {
        host->Look(target->GetTransform());
        host->CreateBullet(Kelvaro::Statics::BulletInfo::B_Pistol_Fire, target);
    } else {
        // With no living target the shot points from the dash's end to its start, against the
        // dash.
        host->CreateBullet(Kelvaro::Statics::BulletInfo::B_Pistol_Fire, _dashStart - _dashDestination,
                           Engine::Vector3(0.0f));
    }
}

}  // namespace Dunvarra::Battle
