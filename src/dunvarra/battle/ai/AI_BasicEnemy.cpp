/*
 * Drives an enemy: pick a nearby ally or else the player, walk until the battle range is reached,
 * then stop, face the target and attack. The base class runs the timers and calls
 * UpdateAimingTarget for the search. An attack comes back through DoBasicAttackAI, which restarts
 * the cooldown and fires the bullet.
 */
#include "dunvarra/battle/ai/AI_BasicEnemy.h"

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "kelvaro/statics/BulletInfo.h"

namespace Dunvarra::Battle {

using TorvinExtension::MagnitudeIsShorterThan;

void AI_BasicEnemy::InitAI(Unit* unit) {
    UnitAIBase::InitAI(unit);
    if (unit == nullptr) return;
    const int layer = Engine::LayerMask::NameToLayer("Enemy");
    if (layer >= 0) unit->GetGameObject().SetLayer(layer);
    unit->SetBattleObjectType(E_BattleObjectType::ENEMY);
    unit->SetCamp(E_Camp::Enemy);
    // Enemies start out facing -z, until an aim or a move turns them.
    unit->SetLookVector(Engine::Vector3(0.0f, 0.0f, -1.0f));
}

void AI_BasicEnemy::UpdateAimingTarget() {
    BattleManager* manager = BattleManager::Shared();
    Unit* host = _hostUnit.Get();
    if (manager == nullptr || host == nullptr) return;
    Unit* ally = manager->Registry().GetNearestAlly(host->GetTransform().Position());
    // The nearest ally is kept only when closer than 2.5: one at 2.4 is attacked, one at 2.5 is
    // passed over for the player. When the registry returns no ally, the target becomes null and
    // the player is not put in its place.
    if (ally != nullptr &&
        !MagnitudeIsShorterThan(ally->GetTransform().Position() - host->GetTransform().Position(),
                                NearAllyDistance))
        ally = manager->Player();
    _curAimingTarget = ally;
}

void AI_BasicEnemy::UpdateAI_Alive() {
    UnitAIBase::UpdateAI_Alive();
    Unit* host = _hostUnit.Get();
    Unit* target = _curAimingTarget.Get();
    // The base update has already advanced the timers, so cooldowns keep running while the enemy
    // rests, is airborne or has no target.
    if (IsResting() || host == nullptr || host->IsAirborne() || target == nullptr) return;
    Engine::Vector3 d = target->GetTransform().Position() - host->GetTransform().Position();
    // Height is dropped, so both range checks below work on the ground plane.
    d.y = 0.0f;
    const UnitStat& stat = host->Stat();
    if (host->IsIdle()) {
        // The offset widens the stopping and attack ranges alike: a BattleRange of 4 with an
        // offset of 1 stops the enemy at any distance under 5.
        if (MagnitudeIsShorterThan(d, stat.BattleRange + _battleRange_OffsetZ)) {
            host->SetIsMoving(false);
            host->SetLookVector(d);
            host->DoIdle();
        } else {
            host->SetIsMoving(host->TryMoveToTargetWithMoveSpeed(target->GetTransform(), -999.9f));
        }
    }
    // Checked after the movement step, so an enemy that has just come into range can attack in the
    // same frame. The idle condition is read again because that step may have changed the state.
    if (IsBasicAttackReady() && MagnitudeIsShorterThan(d, stat.AtkRange + _battleRange_OffsetZ) &&
        host->IsIdle()) {
        host->SetIsMoving(false);
        host->SetLookVector(d);
        host->TryDoBasicAttack(0.0f, false);
    }
}

// The base call restarts the cooldown before the bullet is created.
void AI_BasicEnemy::DoBasicAttackAI() {
    UnitAIBase::DoBasicAttackAI();
    FireBasicBullet();
}

void AI_BasicEnemy::FireSingleSkillBullet(int /*bulletIndex*/) {
    FireBasicBullet();
}

void AI_BasicEnemy::FireBasicBullet() {
    Unit* host = _hostUnit.Get();
    if (host == nullptr) return;
    const std::string_view id =
        _atkBulletID.empty() ? Kelvaro::Statics::BulletInfo::B_Pistol_E : std::string_view(_atkBulletID);
    host->CreateBullet(id, Engine::Vector3(0.0f), Engine::Vector3(0.0f));
}

void AI_BasicEnemy::DieAI() {
    Unit* host = _hostUnit.Get();
    if (host == nullptr) return;
    host->Release();
    if (BattleRegistry* registry = BattleRegistry::Shared()) registry->UnRegistEnemy(host);
}

}  // namespace Dunvarra::Battle
