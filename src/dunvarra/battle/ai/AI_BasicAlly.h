#pragma once

#include <string>
#include <utility>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleSkillObject;

/// A summoned ally (or a raised enemy): fights the nearest enemy and otherwise walks back to its
/// place in the formation around the player.
class AI_BasicAlly : public UnitAIBase {
public:
    static constexpr float _nearCheckDistance = 2.0f;
    static constexpr float _idlingTimeAfterCommingBack = 0.3f;

    void InitAI(Unit* unit) override;
    using UnitAIBase::InitAI;
    void ResetAI() override;
    void UpdateAI_Alive() override;
    void DoBasicAttackAI() override;
    void FireSingleSkillBullet(int bulletIndex) override;
    void DieAI() override;
    void UpdateAimingTarget() override;

    /// Editor-set; "" fires "B_Pistol_E" for a ranged ally and "B_MeleeAtk_Blank" for a melee one.
    void SetAtkBulletID(std::string id) { _atkBulletID = std::move(id); }
    const std::string& AtkBulletID() const { return _atkBulletID; }
    /// Editor-set: the summon's skill, used whenever its cool-down is over and a target is in range.
    void SetSkillObj(BattleSkillObject* skill);
    BattleSkillObject* SkillObj() const { return _skillObj.Get(); }
    bool IsSkillReady() const { return _skillCoolTimer.TimeOver(); }
    /// Seconds until the skill is ready; 0 when it is.
    float SkillRemainCoolTime() const { return _skillCoolTimer.RemainTime(); }
    bool IsRanged() const { return _isRanged; }
    bool IsCommingBack() const { return _isCommingBack; }

private:
    void FireBasicBullet();
    /// Walks home when the summon is equipped; true when nothing else is to be done this frame.
    void UpdateWithoutTarget(float speed);
    void UpdateWithTarget(Unit& target, float speed);
    void DoSkill(Unit& target);
    void RestartSkillCoolTime();

    std::string _atkBulletID;
    Engine::Ref<BattleSkillObject> _skillObj;
    Common::GameTimer _skillCoolTimer;
    bool _isCommingBack = false;
    bool _isRanged = false;
};

}  // namespace Dunvarra::Battle
