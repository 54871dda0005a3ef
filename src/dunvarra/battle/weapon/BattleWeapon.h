#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class RuntimeAnimatorController;
}

namespace Kelvaro::Statics {
class WeaponInfo;
}

namespace Dunvarra::Battle {

class BattleSkillObject;
class Unit;

/// A weapon model in the character's hand: its basic attack, up to three skills with one
/// cool-down each (on battle time), and the animation set the character plays while holding it.
/// A two-handed weapon has a second model in the other hand, linked as OtherWeapon.
class BattleWeapon : public Common::BehaviourBase {
public:
    /// The record of `weaponId` and a ready cool-down per skill; nothing for an empty id.
    void Init(std::string_view weaponId);
    /// Every skill ready again; the weapon's animation set (if any) on `player`'s animator.
    void EquipSetting(Unit* player);

    /// The basic attack at `target` (may be null).
    void DoBasicAttack(Unit* hostUnit, Unit* target);
    /// Skill `index` toward `target` (away from it for a back shot). False when nothing was done:
    /// no target, a bad index or the skill cooling down.
    bool DoActiveSkill(int index, Unit* hostUnit, Unit* target, bool isBackShot);
    /// Skill `index` along `lookVector`; restarts its cool-down. False as above.
    bool DoActiveSkill(int index, Unit* hostUnit, const Engine::Vector3& lookVector);

    /// Seconds left on skill `index`'s cool-down; 0 when ready or for a bad index (logged).
    float GetSkillRemainCoolTime(int index) const;
    /// Share of skill `index`'s cool-down passed, 0..1 (1 when ready); 0 for a bad index (logged).
    float GetSkillCoolTime_ElapsedRate(int index) const;
    bool IsSkillReady(int index) const;

    /// Advances the cool-downs by battle time.
    void Update() override;

    const Kelvaro::Statics::WeaponInfo* Info() const { return _weaponInfo; }
    const std::string& WeaponId() const { return _weaponId; }
    BattleWeapon* OtherWeapon() const { return _otherWeapon.Get(); }
    void SetOtherWeapon(BattleWeapon* otherWeapon) { _otherWeapon = otherWeapon; }
    BattleSkillObject* BasicAttackSkill() const { return _basicAttackSkill.Get(); }
    const std::vector<Engine::Ref<BattleSkillObject>>& Skills() const { return _activeSkills; }
    const std::shared_ptr<const Engine::RuntimeAnimatorController>& ControllerOverride() const {
        return _controllerOverride;
    }

    // Editor-set (the weapon template binds them).
    void SetBasicAttackSkill(BattleSkillObject* skill);
    void SetActiveSkills(std::vector<Engine::Ref<BattleSkillObject>> skills) {
        _activeSkills = std::move(skills);
    }
    void SetControllerOverride(std::shared_ptr<const Engine::RuntimeAnimatorController> controller) {
        _controllerOverride = std::move(controller);
    }

private:
    bool CheckSkillIndex(int index) const;

    Engine::Ref<BattleSkillObject> _basicAttackSkill;
    std::vector<Engine::Ref<BattleSkillObject>> _activeSkills;
    std::shared_ptr<const Engine::RuntimeAnimatorController> _controllerOverride;
    std::string _weaponId;
    const Kelvaro::Statics::WeaponInfo* _weaponInfo = nullptr;
    Engine::Ref<BattleWeapon> _otherWeapon;
    std::vector<Common::GameTimer> _weaponSkillCoolTimer;
};

}  // namespace Dunvarra::Battle
