/*
 * Spins for a set time, creating a hit box at intervals while one looping effect is held in
 * _whirlwindFx. DoSkill creates the effect and CO_Whirlwind counts the time; EndEffect is the
 * single place that kills it, called on a new cast, on disable and when the time runs out.
 */
#include "dunvarra/battle/weapon/SKO_SK_DB_3.h"

#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SK_DB_3::SKO_SK_DB_3() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_DB_3) {}

void SKO_SK_DB_3::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::KeepLook)) return;
    // Comes before the new effect is stored, or the reference to an earlier one would be
    // overwritten and that effect left running.
    EndEffect();
    _whirlwindFx = hostUnit->CreateEffect(Kelvaro::Statics::EffectInfo::FX_Whirlwind, Engine::Vector3(0.0f));
    PlaySfx("Sounds/SFX/Fire Spelll 01", 1.5f, 1.0f);
    hostUnit->State_MoveSpeedMult = 1.0f;
    StartCoroutine(CO_Whirlwind());
}

void SKO_SK_DB_3::OnDisable() {
    // Put away mid-spin (a weapon swap): the spinning look must not stay behind on the host.
    EndEffect();
}

void SKO_SK_DB_3::EndEffect() {
    // The effect may already have died by itself, hence both checks.
    if (Effect* fx = _whirlwindFx.Get(); fx != nullptr && fx->IsAlive()) fx->Die();
    _whirlwindFx.Reset();
}

Engine::Routine SKO_SK_DB_3::CO_Whirlwind() {
    float elapsed = 0.0f;
    float hitTime = 0.0f;
    while (elapsed < Duration) {
        co_await Engine::NextFrame();
        Unit* host = HostUnit();
        if (host == nullptr) co_return;
        const float delta = TimeManager::deltaTime();
        elapsed += delta;
        hitTime += delta;
        if (hitTime > HitInterval) {
            // Subtracting keeps the remainder, so the rhythm does not drift: 0.12 s gives a hit
            // and carries 0.02 s over. At most one hit is made per frame.
            hitTime -= HitInterval;
            host->CreateBullet(Kelvaro::Statics::BulletInfo::B_Whirlwind_HitBox, Engine::Vector3(0.0f),
                               Engine::Vector3(0.0f));
            PlaySfx("Sounds/SFX/Whoosh 6_1", 1.0f, 1.0f);
        }
    }
    EndEffect();
    if (Unit* host = HostUnit()) host->TerminateState();
}

}  // namespace Dunvarra::Battle
