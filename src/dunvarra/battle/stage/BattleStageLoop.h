#pragma once

#include <string_view>

#include "dunvarra/battle/stage/BossTimeLimit.h"
#include "dunvarra/battle/stage/E_GamePhase.h"

namespace Dunvarra::Battle {

class Unit;
class BattleManager;

/// The battle's phase machine and the stage loop around it: the intro, the fight, the win with
/// its slow motion, the walk to the next wave, the boss stage's skip, defeat and time-out with
/// their stage penalty, the restart behind a fade, and the saves each of these makes. Owned by
/// the scene's BattleManager; its waits run on the manager's routines (engine time).
class BattleStageLoop {
public:
    explicit BattleStageLoop(BattleManager& scene) : _scene(scene) {}
    BattleStageLoop(const BattleStageLoop&) = delete;
    BattleStageLoop& operator=(const BattleStageLoop&) = delete;

    /// The stage loop of the scene's manager; null, with the manager's error logged, when there is none.
    static BattleStageLoop* Shared();
    /// The same without the error, for objects that also live outside a battle scene.
    static BattleStageLoop* SharedOrNull();

    /// The stage being played, kept in the user data's battle section. Setting does not save.
    static int CurStage();
    static void SetCurStage(int value);

    E_GamePhase Phase() const { return _phase; }
    bool IsBattlePhase() const { return _phase == E_GamePhase::BATTLE; }
    float NextWaveStartZ() const { return nextWaveStartZ; }
    /// The boss stage's limit, started when the boss arrives; its end is TimeOut.
    BossTimeLimit& BossLimit() { return _bossTimeLimit; }
    const BossTimeLimit& BossLimit() const { return _bossTimeLimit; }

    /// The per-frame step: the walk that starts the next wave.
    void Update();
    void ChangePhase(E_GamePhase phase);
    /// Clears the field and enters BATTLE_STARTING.
    void RestartBattle();
    /// Locks the controls, waits 1.5 s, fades out, restarts.
    void FadeOutAndRestartBattle();
    /// Ends a won stage; only in BATTLE. `lastHitUnit` may be null.
    void StageClear(Unit* lastHitUnit);
    /// Advances the stage unless it is the last milestone's; saves battle then currency.
    void IncreaseClearedStage();
    /// Stage penalty and phase change; only in BATTLE.
    void TimeOut();
    void Defeat();

private:
    void EnterBattleStarting();
    void EnterBattle();
    void EnterBattleWin();
    void EnterStageSkipping();
    void EnterWaitingNextWave();
    void EnterDefeatOrTimeOut(std::string_view toastKey);
    void ApplyStagePenaltyAndSave();

    BattleManager& _scene;
    E_GamePhase _phase = E_GamePhase::BATTLE_STARTING;
    float nextWaveStartZ = 0.0f;
    BossTimeLimit _bossTimeLimit;
};

}  // namespace Dunvarra::Battle
