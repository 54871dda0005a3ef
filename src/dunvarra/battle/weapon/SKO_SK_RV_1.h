#pragma once

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Power-shot back-step: steps back 2 units facing the aim; the clip's events (index 1) fire six
/// power shots from either hand in turn, and the sixth ends the skill.
class SKO_SK_RV_1 final : public BattleSkillObject {
public:
    static constexpr int ShotCount = 6;
    static constexpr int FireEventIndex = 1;
    static constexpr float StepLength = 2.0f;
    static constexpr float StepTime = 0.2f;
    static constexpr float HandOffset = 0.2f;

    SKO_SK_RV_1();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
    void FireSingleSkillBullet(int bulletIndex) override;

    int ShotsFired() const { return _shotsFired; }

private:
    // Nothing is due before the skill is used: other skills' clips may send the same event.
    int _shotsFired = ShotCount;
    bool _isLeftTurn = false;
};

}  // namespace Dunvarra::Battle
