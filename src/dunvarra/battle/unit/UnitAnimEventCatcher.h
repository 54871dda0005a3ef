#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"

namespace Dunvarra::Battle {

class Unit;
class BattleUnitShadowManager;

/// Sits on the model next to its animator and hands the clips' events to the unit.
/// Function names: FireSingleBasicAttackBullet, FireSingleSkillBullet (int), CreateEffect
/// (string), StartSlowMotion (float), EndSlowMotion, ShowShadow, HideShadow, TerminateState.
class UnitAnimEventCatcher : public Common::BehaviourBase, public Engine::AnimationEventReceiver {
public:
    using SkillIndexEvent = Engine::Event<int>;

    Unit* HostUnit() const { return _hostUnit.Get(); }
    void SetHostUnit(Unit* unit);
    /// Raised after the host fired a skill bullet; the current weapon's skill objects listen.
    SkillIndexEvent& OnSkillEvent() { return _onSkillEvent; }

    void FireSingleBasicAttackBullet();
    void FireSingleSkillBullet(int bulletIndex);
    void CreateEffect(const std::string& effectName);
    void StartSlowMotion(float timeScaleMult);
    void EndSlowMotion();
    void ShowShadow();
    void HideShadow();
    void TerminateState();

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    /// The host, or null with the log line.
    Unit* CheckedHost() const;
    /// The host's shadow, or null with the log line.
    BattleUnitShadowManager* CheckedShadow() const;

    Engine::Ref<Unit> _hostUnit;
    SkillIndexEvent _onSkillEvent;
};

}  // namespace Dunvarra::Battle
