/*
 * Relays animation clip events to the unit that owns the model. OnAnimationEvent matches an
 * event's function name to a method, and that method asks CheckedHost or CheckedShadow for its
 * target before acting. A missing target is logged and the call dropped, so SetHostUnit has to run
 * before the clips can have any effect.
 */
#include "dunvarra/battle/unit/UnitAnimEventCatcher.h"

#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

Unit* UnitAnimEventCatcher::CheckedHost() const {
    Unit* host = _hostUnit.Get();
    if (host == nullptr) Engine::Log::Error("UnitAnimEventParser : hostUnit 이 Null 입니다!!");
    return host;
}

void UnitAnimEventCatcher::FireSingleBasicAttackBullet() {
    if (Unit* host = CheckedHost()) host->FireSingleBasicAttackBullet();
}

// The host fires first, so OnSkillEvent listeners run after the shot. The host returns no result,
// so the event is raised even when the unit has no AI to fire the bullet.
void UnitAnimEventCatcher::FireSingleSkillBullet(int bulletIndex) {
    Unit* host = CheckedHost();
    if (host == nullptr) return;
    host->FireSingleSkillBullet(bulletIndex);
    _onSkillEvent.Invoke(bulletIndex);
}

void UnitAnimEventCatcher::CreateEffect(const std::string& effectName) {
    if (Unit* host = CheckedHost()) host->CreateEffect(effectName, Engine::Vector3(0.0f));
}

// The host is only a gate here: nothing about the unit reaches TimeManager, and the clip supplies
// just the multiplier.
void UnitAnimEventCatcher::StartSlowMotion(float timeScaleMult) {
    if (CheckedHost() != nullptr) TimeManager::StartSlowMotion(999.0f, timeScaleMult);
}

void UnitAnimEventCatcher::EndSlowMotion() {
    if (CheckedHost() != nullptr) TimeManager::EndSlowMotion();
}

// A null host is logged by CheckedHost and returns early, so one failure writes one log line, not
// two.
BattleUnitShadowManager* UnitAnimEventCatcher::CheckedShadow() const {
    Unit* host = CheckedHost();
    if (host == nullptr) return nullptr;
    BattleUnitShadowManager* shadow = host->ShadowManager();
    if (shadow == nullptr)
        Engine::Log::Error("UnitAnimEventParser : hostUnit.ShadowManager 이 Null 입니다!!");
    return shadow;
}

void UnitAnimEventCatcher::ShowShadow() {
    if (BattleUnitShadowManager* shadow = CheckedShadow()) shadow->ShowShadow();
}

void UnitAnimEventCatcher::HideShadow() {
    if (BattleUnitShadowManager* shadow = CheckedShadow()) shadow->HideShadow();
}

void UnitAnimEventCatcher::TerminateState() {
    if (Unit* host = CheckedHost()) host->TerminateState();
}

// Names must match exactly, including case. True means the name was recognised, not that the
// action succeeded: "ShowShadow" without a host logs an error and still returns true.
bool UnitAnimEventCatcher::OnAnimationEvent(const Engine::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "FireSingleBasicAttackBullet") {
        FireSingleBasicAttackBullet();
    } else if (name == "FireSingleSkillBullet") {
        FireSingleSkillBullet(event.intParameter);
    } else if (name == "CreateEffect") {
        CreateEffect(event.stringParameter);
    } else if (name == "StartSlowMotion") {
        StartSlowMotion(event.floatParameter);
    } else if (name == "EndSlowMotion") {
        EndSlowMotion();
    } else if (name == "ShowShadow") {
        ShowShadow();
    } else if (name == "HideShadow") {
        HideShadow();
    } else if (name == "TerminateState") {
        TerminateState();
    } else {
        return false;
    }
    return true;
}

void UnitAnimEventCatcher::SetHostUnit(Unit* unit) {
    _hostUnit = unit;
}

}  // namespace Dunvarra::Battle
