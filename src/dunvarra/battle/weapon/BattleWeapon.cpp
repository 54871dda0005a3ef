/*
 * Holds a weapon's skills and their cool-downs. Init makes one timer for each active skill, so a
 * single index serves both lists; the skills must therefore be in place before Init. A skill used
 * at a target is turned into a direction and goes through the same checks as an aimed one. Update
 * runs the cool-downs on battle time.
 */
#include "dunvarra/battle/weapon/BattleWeapon.h"

#include <fmt/format.h>

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/common/LocalDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

void BattleWeapon::Init(std::string_view weaponId) {
    if (weaponId.empty()) return;
    _weaponId = std::string(weaponId);
    _weaponInfo = Common::LocalDataManager::GetWeaponInfo(weaponId);
    // Cleared so that a repeated Init does not leave old timers in front and shift the slots.
    _weaponSkillCoolTimer.clear();
    _weaponSkillCoolTimer.reserve(_activeSkills.size());
    for (const Engine::Ref<BattleSkillObject>& skill : _activeSkills) {
        Common::GameTimer& timer = _weaponSkillCoolTimer.emplace_back();
        // A missing skill still gets a timer, since skipping it would move the later timers off
        // their skills.
        const Kelvaro::Statics::SkillInfo* info = skill ? skill->Info() : nullptr;
        timer.SetAlarmTime(info != nullptr ? info->CoolTime : 0.0f);
    }
}

void BattleWeapon::SetBasicAttackSkill(BattleSkillObject* skill) {
    _basicAttackSkill = skill;
}

void BattleWeapon::EquipSetting(Unit* player) {
    // Done before the early return, so the timers are stopped even when there is no player or
    // controller to set.
    for (Common::GameTimer& timer : _weaponSkillCoolTimer)
        timer.Stop();
    if (_controllerOverride == nullptr || player == nullptr) return;
    if (Engine::Animator* anim = player->Anim()) anim->SetController(_controllerOverride);
}

void BattleWeapon::DoBasicAttack(Unit* hostUnit, Unit* target) {
    if (BattleSkillObject* skill = _basicAttackSkill.Get()) skill->DoSkill(hostUnit, target);
}

bool BattleWeapon::DoActiveSkill(int index, Unit* hostUnit, Unit* target, bool isBackShot) {
    if (target == nullptr || hostUnit == nullptr) {
        Engine::Log::Error("무기스킬 대상 유닛이 null 입니다!");
        return false;
    }
    Engine::Vector3 direction = target->GetTransform().Position() - hostUnit->GetTransform().Position();
    // Reversed for a shot to the rear: a target 3 along +x gives a direction of 3 along -x.
    if (isBackShot) direction = -direction;
    return DoActiveSkill(index, hostUnit, direction);
}

bool BattleWeapon::DoActiveSkill(int index, Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (_activeSkills.empty()) {
        Engine::Log::Error(fmt::format("ActiveSkill 이 없습니다. {0}:{1}", GetGameObject().Name(), index));
        return false;
    }
    // The check counts timers, so before Init has filled them every index is refused.
    if (!CheckSkillIndex(index)) return false;
    const auto slot = static_cast<std::size_t>(index);
    BattleSkillObject* skill = _activeSkills[slot].Get();
    Common::GameTimer& timer = _weaponSkillCoolTimer[slot];
    // An empty slot or a running cool-down refuses quietly: nothing is logged and the timer is
    // left as it is.
    if (skill == nullptr || !timer.TimeOver()) return false;
    skill->DoSkill(hostUnit, lookVector);
    // A skill without a cool-down stays ready: a timer with no alarm time would never end.
    if (timer.AlarmTime() > 0.0f) timer.ReStartTimer();
    return true;
}

float BattleWeapon::GetSkillRemainCoolTime(int index) const {
    // A bad index also yields 0, the same as no time left; ask IsSkillReady to learn whether a
    // skill can be used.
    if (!CheckSkillIndex(index)) return 0.0f;
    return _weaponSkillCoolTimer[static_cast<std::size_t>(index)].RemainTime();
}

float BattleWeapon::GetSkillCoolTime_ElapsedRate(int index) const {
    if (!CheckSkillIndex(index)) return 0.0f;
    return _weaponSkillCoolTimer[static_cast<std::size_t>(index)].ElapsedRate();
}

bool BattleWeapon::IsSkillReady(int index) const {
    // The range is tested here rather than through CheckSkillIndex, so asking about an absent slot
    // gives false without an error in the log.
    if (index < 0 || index >= static_cast<int>(_weaponSkillCoolTimer.size())) return false;
    return _weaponSkillCoolTimer[static_cast<std::size_t>(index)].TimeOver();
}

void BattleWeapon::Update() {
    // Battle time slows the cool-downs too: at a time scale of 0.05, one real second takes only
    // 0.05 s off.
    const float delta = TimeManager::deltaTime();
    for (Common::GameTimer& timer : _weaponSkillCoolTimer)
        timer.ElapsedTime(delta);
}

bool BattleWeapon::CheckSkillIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(_weaponSkillCoolTimer.size())) return true;
    Engine::Log::Error(
        fmt::format("무기 스킬 인덱스가 잘못되었습니다. {0}:{1}", GetGameObject().Name(), index));
    return false;
}

}  // namespace Dunvarra::Battle
