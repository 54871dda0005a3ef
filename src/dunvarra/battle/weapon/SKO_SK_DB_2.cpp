/*
 * Releases a fixed number of sword waves on a battle-time schedule. DoSkill aims and starts
 * CO_Frenzy, which works out each frame how many waves should be out by now, lets FireWave make up
 * the difference, and ends the host's state after the last.
 */
#include "dunvarra/battle/weapon/SKO_SK_DB_2.h"

#include <algorithm>
#include <cmath>

#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/SkillInfo.h"

namespace Dunvarra::Battle {

SKO_SK_DB_2::SKO_SK_DB_2() : BattleSkillObject(Kelvaro::Statics::SkillInfo::SK_DB_2) {}

void SKO_SK_DB_2::DoSkill(Unit* hostUnit, const Engine::Vector3& lookVector) {
    if (!TakeAim(hostUnit, lookVector, Facing::TurnToAim)) return;
    StartCoroutine(CO_Frenzy());
}

void SKO_SK_DB_2::FireWave(Unit& host) {
    host.CreateBullet(Kelvaro::Statics::BulletInfo::B_SwordWave, Engine::Vector3(0.0f),
                      Engine::Vector3(0.0f));
    PlaySfx(Engine::Random::Range(0, 2) == 0 ? "Sounds/SFX/Sword Swing 1_2" : "Sounds/SFX/Sword Swing 1_3",
            1.0f, 1.0f);
}

Engine::Routine SKO_SK_DB_2::CO_Frenzy() {
    constexpr float FrenzyTime = WaveInterval * static_cast<float>(WaveCount);
    int fired = 0;
    float elapsed = 0.0f;
    while (fired < WaveCount) {
        Unit* host = HostUnit();
        if (host == nullptr) co_return;
        // One wave per frame once the time is up, so a slow frame rate still shows every wave.
        const int due = elapsed < FrenzyTime
                            ? std::min(WaveCount, static_cast<int>(std::floor(elapsed / WaveInterval)) + 1)
                            : fired + 1;
        // Catches up after a long frame: at 0.20 s, floor(0.20 / 0.08) + 1 = 3 waves are due, so
        // with one fired, two more go now. At 0 s one is due, so the first wave does not wait.
        while (fired < due) {
            FireWave(*host);
            ++fired;
        }
        // Leaves before another frame is awaited, so the state ends in the frame of the tenth
        // wave.
        if (fired >= WaveCount) break;
        co_await Engine::NextFrame();
        elapsed += TimeManager::deltaTime();
    }
    if (Unit* host = HostUnit()) host->TerminateState();
}

}  // namespace Dunvarra::Battle
