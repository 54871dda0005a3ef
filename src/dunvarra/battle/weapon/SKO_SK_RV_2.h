#pragma once

#include <deque>

#include "dunvarra/battle/weapon/BattleSkillObject.h"

namespace Dunvarra::Battle {

/// Dash with targeted fire: dashes 2 units along the aim; the clip's events (index 2) shoot the
/// five nearest enemies in turn, round and round, six shots in all.
class SKO_SK_RV_2 final : public BattleSkillObject {
public:
    static constexpr int TargetCount = 5;
    static constexpr int ShotCount = 6;
    static constexpr int FireEventIndex = 2;
    static constexpr float DashLength = 2.0f;
    static constexpr float DashTime = 0.2f;

    SKO_SK_RV_2();
    using BattleSkillObject::DoSkill;
    void DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) override;
    void FireSingleSkillBullet(int bulletIndex) override;

    /// Hashes of the units still to be shot, first next.
    const std::deque<int>& TargetQueue() const { return _targetQueue; }

private:
    void QueueTargets(const Unit& host);

    std::deque<int> _targetQueue;
    // Shots still due; none before the skill is used, as other clips may send the same event.
    int _shotsLeft = 0;
    Engine::Vector3 _dashStart{0.0f};
    Engine::Vector3 _dashDestination{0.0f};
};

}  // namespace Dunvarra::Battle
