/*
 * Gives the skills of a weapon or summon their common ground: the record, the host, aiming and
 * timed movement. An action at a target turns the host and is then passed on as a direction, which
 * a derived skill handles in its own override. Routines ask HostUnit again after each frame, so
 * they stop once the host has died or gone.
 */
#include "dunvarra/battle/weapon/BattleSkillObject.h"

#include <algorithm>

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

const Kelvaro::Statics::SkillInfo* BattleSkillObject::Info() {
    if (!_isInitialized) Init();
    return _info;
}

void BattleSkillObject::Init() {
    if (_isInitialized) return;
    // Set before the lookup, so a record that was not found is not searched for again on each Info
    // call.
    _isInitialized = true;
    if (!_skillId.empty()) _info = Common::LocalDataManager::GetSkillInfo(_skillId);
}

void BattleSkillObject::DoSkill(Unit* hostUnit, Unit* aimingTargetUnit) {
    // Acting at a target means facing it first, so the skills that fire along the host's look
    // fire at it too.
    if (hostUnit != nullptr && aimingTargetUnit != nullptr) hostUnit->Look(aimingTargetUnit->GetTransform());
    // This ends in the virtual direction overload, so a derived skill that overrides only that one
    // also works with a target.
    DoSkillTowardTarget(hostUnit, aimingTargetUnit);
}

void BattleSkillObject::DoSkill(Unit* /*hostUnit*/, const Engine::Vector3& /*lookVector*/) {}

void BattleSkillObject::FireSingleSkillBullet(int /*bulletIndex*/) {}

Unit* BattleSkillObject::HostUnit() const {
    Unit* host = _hostUnit.Get();
    return host != nullptr && host->IsAlive() ? host : nullptr;
}

void BattleSkillObject::SetHost(Unit* hostUnit) {
    _hostUnit = hostUnit;
}

BattleWeapon* BattleSkillObject::Weapon() const {
    return GetGameObject().GetComponent<BattleWeapon>();
}

bool BattleSkillObject::TakeAim(Unit* hostUnit, const Engine::Vector3& direction, Facing facing) {
    if (hostUnit == nullptr) return false;
    SetHost(hostUnit);
    if (facing == Facing::TurnToAim) hostUnit->SetLookVector(direction);
    return true;
}

Engine::Vector3 BattleSkillObject::AimDirection(const Unit& hostUnit, const Engine::Vector3& direction) {
    // Only the ground part counts: (3, 5, 4) becomes (0.6, 0, 0.8), and a purely vertical
    // direction falls back to the host's look.
    const Engine::Vector3 flat(direction.x, 0.0f, direction.z);
    return flat == Engine::Vector3(0.0f) ? hostUnit.LookVector() : glm::normalize(flat);
}

bool BattleSkillObject::TakeAim(Unit* hostUnit, const Unit* aimingTargetUnit) {
    if (hostUnit == nullptr) return false;
    SetHost(hostUnit);
    if (aimingTargetUnit != nullptr) hostUnit->Look(aimingTargetUnit->GetTransform());
    return true;
}

void BattleSkillObject::DoSkillTowardTarget(Unit* hostUnit, const Unit* aimingTargetUnit) {
    if (hostUnit == nullptr || aimingTargetUnit == nullptr) return;
    DoSkill(hostUnit, aimingTargetUnit->GetTransform().Position() - hostUnit->GetTransform().Position());
}

void BattleSkillObject::PlaySfx(std::string_view soundHref, float volume, float pitch) {
    if (Common::SoundManager* sound = Common::SoundManager::Shared())
        sound->PlaySfx(soundHref, volume, pitch);
}

// The destination is taken by value because the routine outlives the call's arguments; a reference
// could dangle after the first wait.
Engine::Routine BattleSkillObject::CO_MoveHost(Engine::Vector3 destination, float duration) {
    Unit* host = HostUnit();
    if (host == nullptr) co_return;
    const Engine::Vector3 start = host->GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        // Fetched again after every wait, as the host may have died or been destroyed in between.
        host = HostUnit();
        if (host == nullptr) co_return;
        elapsed += TimeManager::deltaTime();
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // Measured from the fixed start, so rounding does not add up: 0.2 s into a 0.5 s move from
        // x = 0 to x = 5 gives 0.4 and x = 2.
        host->MoveToDest(start + (destination - start) * t);
    }
    // A duration of zero or less skips the loop and lands here without waiting a frame.
    host->MoveToDest(destination);
}

Engine::Routine BattleSkillObject::CO_WaitBattleSeconds(float seconds) {
    float elapsed = 0.0f;
    // Ends on the first frame that reaches the time, so 0.1 s in frames of 0.04 takes 0.12. The
    // host is not checked here; a caller has to ask HostUnit afterwards.
    while (elapsed < seconds) {
        co_await Engine::NextFrame();
        elapsed += TimeManager::deltaTime();
    }
}

}  // namespace Dunvarra::Battle
