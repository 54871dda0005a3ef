/*
 * Runs an allied unit's frame: advance the timers, settle on a living target, then either chase
 * and attack it or return to the formation. The base class supplies the target search, the attack
 * cooldown and the rest that suspends these decisions. A skill has its own cooldown but is used in
 * place of a basic attack, inside the same readiness check. Basic attacks and skill bullets both
 * end in FireBasicBullet.
 */
#include "dunvarra/battle/ai/AI_BasicAlly.h"

#include <algorithm>

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/common/UserData.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

using TorvinExtension::MagnitudeIsShorterThan;

// The skill object has to be set before this runs, because its Init and its first cooldown are
// started here. The base setup happens once, but the steps after it run again on a repeated call.
void AI_BasicAlly::InitAI(Unit* unit) {
    UnitAIBase::InitAI(unit);
    if (unit == nullptr) return;
    // Fixed at setup: a later change of BattleRange does not turn a melee ally into a ranged one.
    // A range of exactly 2 counts as melee.
    _isRanged = unit->Stat().BattleRange > 2.0f;
    _skillCoolTimer.SetRepeat(false);
    if (BattleSkillObject* skill = _skillObj.Get()) {
        skill->Init();
        // A skill with a cooldown therefore starts the battle waiting, not ready.
        RestartSkillCoolTime();
    }
    const int layer = Engine::LayerMask::NameToLayer("Ally");
    // A negative index means the layer name was not found, and the object then keeps its layer.
    if (layer >= 0) unit->GetGameObject().SetLayer(layer);
    unit->SetBattleObjectType(E_BattleObjectType::ALLY);
    unit->SetCamp(E_Camp::Ally);
}

void AI_BasicAlly::ResetAI() {
    UnitAIBase::ResetAI();
    if (Unit* host = _hostUnit.Get()) host->ShowHpBar(0.0f);
}

void AI_BasicAlly::UpdateAimingTarget() {
    BattleRegistry* registry = BattleRegistry::Shared();
    Unit* host = _hostUnit.Get();
    if (registry == nullptr || host == nullptr) return;
    _curAimingTarget = registry->GetNearestEnemy(host->GetTransform().Position());
}

void AI_BasicAlly::UpdateAI_Alive() {
    UnitAIBase::UpdateAI_Alive();
    // Advanced before the rest check, so the skill goes on cooling down while the ally rests.
    _skillCoolTimer.ElapsedTime(TimeManager::deltaTime());
    Unit* host = _hostUnit.Get();
    if (IsResting() || host == nullptr) return;
    const float speed = host->Info() != nullptr ? host->Info()->MoveSpeed : host->MoveSpeed();
    // A dead target is replaced in this frame rather than at the next periodic search.
    if (Unit* target = _curAimingTarget.Get(); target != nullptr && !target->IsAlive()) UpdateAimingTarget();
    Unit* target = _curAimingTarget.Get();
    _isCommingBack = target == nullptr;
    if (target == nullptr) {
        UpdateWithoutTarget(speed);
        return;
    }
    UpdateWithTarget(*target, speed);
}

void AI_BasicAlly::UpdateWithoutTarget(float speed) {
    Unit* host = _hostUnit.Get();
    auto* summon = dynamic_cast<Summon*>(host);
    const bool equipped = summon != nullptr && summon->Info_Summon() != nullptr &&
                          Common::UserData::CheckSummonEquipped(summon->Info_Summon()->key);
    // A unit that is not a summon, has no summon record or is not equipped has no place in the
    // formation and idles where it stands.
    if (!equipped) {
        host->DoIdle();
        return;
    }
    if (!host->IsIdle()) return;
    BattleSpawner* spawner = BattleSpawner::Shared();
    if (spawner == nullptr) return;
    const Engine::Vector3 home = spawner->GetSummonAlignPos(summon);
    const Engine::Vector3 d = home - host->GetTransform().Position();
    // Within half a unit counts as home. The short rest that follows keeps the ally from making
    // new movement decisions right after it arrives.
    if (MagnitudeIsShorterThan(d, 0.5f)) {
        host->SetLookVector(d);
        host->DoIdle();
        _isCommingBack = false;
        host->SetIsMoving(false);
        RestAI(_idlingTimeAfterCommingBack);
        return;
    }
    // Stragglers hurry: the speed factor is the distance less 2, kept between 1 and 2. At 2.5 away
    // it is 1, at 3.5 it is 1.5, and from 4 on it stays 2.
    const float factor = std::clamp(glm::length(d) - _nearCheckDistance, 1.0f, 2.0f);
    host->SetIsMoving(host->TryMoveToTargetWithMoveSpeed(home, speed * factor));
}

void AI_BasicAlly::UpdateWithTarget(Unit& target, float speed) {
    Unit* host = _hostUnit.Get();
    Engine::Vector3 d = target.GetTransform().Position() - host->GetTransform().Position();
    // Ranges are measured on the ground plane, so a height difference does not keep a target out
    // of reach.
    d.y = 0.0f;
    const UnitStat& stat = host->Stat();
    if (host->IsIdle()) {
        if (!MagnitudeIsShorterThan(d, stat.BattleRange)) {
            host->SetIsMoving(host->TryMoveToTargetWithMoveSpeed(target.GetTransform(), speed * 1.5f));
        } else if (_isRanged && MagnitudeIsShorterThan(d, 3.0f)) {
            // Reached only inside the battle range: a ranged ally closer than 3 units passes half
            // its speed with the sign reversed. With a battle range of 8, a target at 5 makes it
            // stop and one at 2 leads here.
            host->SetIsMoving(host->TryMoveToTargetWithMoveSpeed(target.GetTransform(), speed * -0.5f));
        } else {
            host->SetLookVector(d);
            host->DoIdle();
            host->SetIsMoving(false);
            // The rest takes effect from the next update; the attack check below still runs in
            // this one.
            RestAI(_idlingTimeAfterCommingBack);
        }
    }
    // The basic attack's cooldown gates the skill too, so a ready skill waits until a basic attack
    // would also be possible.
    if (IsBasicAttackReady() && MagnitudeIsShorterThan(d, stat.AtkRange) && host->IsSkillUseable()) {
        host->SetIsMoving(false);
        host->SetLookVector(d);
        if (_skillObj && _skillCoolTimer.TimeOver())
            DoSkill(target);
        else
            host->TryDoBasicAttack(0.0f, false);
    }
}

void AI_BasicAlly::SetSkillObj(BattleSkillObject* skill) {
    _skillObj = skill;
}

void AI_BasicAlly::DoSkill(Unit& target) {
    BattleSkillObject* skill = _skillObj.Get();
    if (skill == nullptr) return;
    skill->DoSkill(_hostUnit.Get(), &target);
    // The cooldown starts again whatever came of the skill call.
    RestartSkillCoolTime();
}

void AI_BasicAlly::RestartSkillCoolTime() {
    BattleSkillObject* skill = _skillObj.Get();
    const Kelvaro::Statics::SkillInfo* info = skill != nullptr ? skill->Info() : nullptr;
    // A skill without a cool-down (or without its record) would leave the timer without an alarm,
    // never ready again: it is ready at once instead.
    if (info != nullptr && info->CoolTime > 0.0f)
        _skillCoolTimer.StartTimer(info->CoolTime);
    else
        _skillCoolTimer.Stop();
}

void AI_BasicAlly::DoBasicAttackAI() {
    UnitAIBase::DoBasicAttackAI();
    FireBasicBullet();
}

// The index is ignored: each skill bullet is the same as a basic one.
void AI_BasicAlly::FireSingleSkillBullet(int /*bulletIndex*/) {
    FireBasicBullet();
}

void AI_BasicAlly::FireBasicBullet() {
    Unit* host = _hostUnit.Get();
    if (host == nullptr) return;
    std::string_view id = _atkBulletID;
    if (id.empty())
        id = _isRanged ? Kelvaro::Statics::BulletInfo::B_Pistol_E
                       : Kelvaro::Statics::BulletInfo::B_MeleeAtk_Blank;
    host->CreateBullet(id, Engine::Vector3(0.0f), Engine::Vector3(0.0f));
}

void AI_BasicAlly::DieAI() {
    Unit* host = _hostUnit.Get();
    if (host == nullptr) return;
    host->HideHpBar();
    // The unit is released after a 0.1 delay, while its removal from the registry is requested
    // immediately.
    host->WaitAndRelease(0.1f);
    if (BattleRegistry* registry = BattleRegistry::Shared()) registry->UnRegistSummon(host);
}

}  // namespace Dunvarra::Battle
