/*
 * Gives each unit state its effect on entry: flags and speed multiplier on the unit, then the clip
 * on its state layer. The unit arrives as the change parameter, and an entry that gets none leaves
 * without touching anything on a unit. Most states act only at that moment; stage skipping also
 * moves the unit on every update and undoes its moving flag at the end.
 */
#include "dunvarra/battle/state/UnitStates.h"

#include <algorithm>

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

namespace {

/// Cross-fades the state layer from the start, when the unit has an animator.
void PlayState(Unit& unit, int stateHash) {
    if (unit.Anim() != nullptr) unit.CrossFadeAnim(stateHash, Unit::ANIM_LAYER_STATE, 0.0f);
}

}  // namespace

// The parameter must hold exactly a Unit*: any_cast does not convert, so a pointer to a derived
// class counts as the wrong type. The pointer form of the cast returns null on a mismatch instead
// of throwing.
Unit* UnitState::HostFrom(const std::any& param) {
    if (!param.has_value()) {
        Engine::Log::Error("StateChange 시 대상 Unit Param 이 넘어오지 않았습니다!!");
        return nullptr;
    }
    Unit* const* unit = std::any_cast<Unit*>(&param);
    if (unit == nullptr || *unit == nullptr) {
        Engine::Log::Error("StateChange 시 넘어온 인자가 Unit type이 아닙니다!!!");
        return nullptr;
    }
    return *unit;
}

// A missing or wrong parameter gives null here as well, but without a log line, so callers still
// have to check.
Unit* UnitState::HostUnchecked(const std::any& param) {
    Unit* const* unit = std::any_cast<Unit*>(&param);
    return unit != nullptr ? *unit : nullptr;
}

void State_Summon::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    Unit* unit = HostFrom(param);
    if (unit == nullptr) return;
    unit->State_MoveSpeedMult = 1.0f;
    PlayState(*unit, Unit::HASH_Summon);
}

void State_Idle::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    Unit* unit = HostFrom(param);
    if (unit == nullptr) return;
    hostUnit = unit;
    unit->State_MoveSpeedMult = 1.0f;
    PlayState(*unit, Unit::HASH_Idle);
}

void State_Attack::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    Unit* unit = HostFrom(param);
    if (unit == nullptr) return;
    unit->State_MoveSpeedMult = 1.0f;
    // Set ahead of the player branch, so that every attacking unit faces its target, even a player
    // whose weapon turns out to be missing.
    unit->State_LookAimingEnemy = true;
    if (!unit->IsPlayer()) {
        PlayState(*unit, Unit::HASH_Attack);
        return;
    }
    const BattleWeapon* weapon = unit->GetCurWeapon();
    if (weapon == nullptr || weapon->Info() == nullptr) {
        Engine::Log::Error("Player의 무기가 Null 입니다!!");
        return;
    }
    // The cycle's third step plays the third clip, so a three-step weapon shows three blows.
    constexpr int CycleHashes[] = {Unit::HASH_Attack, Unit::HASH_Attack2, Unit::HASH_Attack3};
    // The stored index names the clip to play now; the clamp keeps it inside the table.
    const int index = std::clamp(unit->CurBasicAtkAnimIndex(), 0, 2);
    PlayState(*unit, CycleHashes[index]);
    // With a count of 2, index 0 plays the first clip and stores 1, then index 1 plays the second
    // and wraps to 0. A count of 5 is cut to 3, and a count of 1 or less repeats the first clip.
    const int cycleLength = std::min(3, weapon->Info()->BA_AnimCount);
    int next = index + 1;
    if (next >= cycleLength) next = 0;
    unit->SetCurBasicAtkAnimIndex(next);
}

// Only the clip changes here; the speed multiplier stays as the previous state left it. Stun and
// swap do the same.
void State_Airborne::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    if (Unit* unit = HostFrom(param)) PlayState(*unit, Unit::HASH_Airborne);
}

void State_Stun::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    if (Unit* unit = HostFrom(param)) PlayState(*unit, Unit::HASH_Stun);
}

void State_Swap::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    if (Unit* unit = HostFrom(param)) PlayState(*unit, Unit::HASH_Swap);
}

// Skill1 is 6, so index 3 gives 6 + 3 - 1 = 8, which is Skill3. This relies on the four skill keys
// staying consecutive.
E_UnitState State_Skill::StateKey() const {
    return static_cast<E_UnitState>(static_cast<int>(E_UnitState::Skill1) + _index - 1);
}

void State_Skill::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    Unit* unit = HostUnchecked(param);
    if (unit == nullptr) return;
    constexpr int SkillHashes[] = {Unit::HASH_Skill1, Unit::HASH_Skill2, Unit::HASH_Skill3,
                                   Unit::HASH_Skill4};
    PlayState(*unit, SkillHashes[std::clamp(_index, 1, 4) - 1]);
    unit->State_IsSkill = true;
}

void State_StageSkipping::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    // Kept because OnUpdate and OnFinish receive no parameter. It is assigned before the check, so
    // a failed entry clears the former unit and both then do nothing.
    hostUnit = HostUnchecked(param);
    if (hostUnit == nullptr) return;
    hostUnit->SetIsMoving(true);
    if (Engine::Animator* anim = hostUnit->Anim()) anim->SetFloat(Unit::HASH_MoveSpeed, 1.0f);
    hostUnit->State_MoveSpeedMult = 1.0f;
}

void State_StageSkipping::OnUpdate() {
    if (hostUnit == nullptr) return;
    // Uses battle time, so the walk slows with slow motion and halts in a stop motion. At speed 4
    // and a delta of 0.02 s the step is 0.08 along +z.
    hostUnit->Move(Engine::Axis::Forward * hostUnit->MoveSpeed() * TimeManager::deltaTime());
    hostUnit->SetLookVector(Engine::Axis::Forward);
}

// Takes back the moving flag that OnStart set.
void State_StageSkipping::OnFinish(E_UnitState /*nextStateKey*/) {
    if (hostUnit != nullptr) hostUnit->SetIsMoving(false);
}

// Plays no clip itself; everything about the death is left to the unit's DeadProc.
void State_Die::OnStart(E_UnitState /*preStateKey*/, const std::any& param) {
    if (Unit* unit = HostFrom(param)) unit->DeadProc();
}

}  // namespace Dunvarra::Battle
