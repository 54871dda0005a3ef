/*
 * Runs the stages as a chain of phases: ChangePhase stores the phase and calls its Enter method,
 * which sets up the scene and often schedules the step to the next phase. A normal win waits for
 * the player to walk on and goes straight into the next battle; a boss win, a defeat or a time-out
 * goes through a fade and RestartBattle. StageClear, Defeat and TimeOut count only during BATTLE,
 * so the first result decides the battle. The stage number lives in the user data and is changed
 * before the next battle starts.
 */
#include "dunvarra/battle/stage/BattleStageLoop.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/stage/BattleFader.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/Transform.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

using Common::UserData;
using Type = Common::UserData::E_UserDataType;

namespace {
constexpr Engine::Vector3 Forward{0.0f, 0.0f, 1.0f};

// Continuations run on the shared manager's stage loop, which may be gone by then (a scene change).
template <typename F>
auto OnStageLoop(F action) {
    // Captures the action but no loop: the loop is looked up when the action runs, and without a
    // manager the action is dropped. Actions should therefore use the loop they are given and not
    // capture scene objects.
    return [action] {
        if (BattleManager* manager = BattleManager::Shared()) action(manager->StageLoop());
    };
}

// Runs `action` on the stage loop after `waitTime` seconds of engine time.
template <typename F>
void WaitAndAction(float waitTime, F action) {
    // No handle comes back, so a scheduled step cannot be called off and runs whatever phase the
    // loop has reached by then.
    BattleManager::WaitAndAction(waitTime, OnStageLoop(std::move(action)));
}
}  // namespace

BattleStageLoop* BattleStageLoop::Shared() {
    return BattleManager::SharedPart(&BattleManager::StageLoop);
}

BattleStageLoop* BattleStageLoop::SharedOrNull() {
    return BattleManager::SharedPart(&BattleManager::StageLoop, false);
}

int BattleStageLoop::CurStage() {
    return UserData::Battle().Stage();
}

// Sets the value only; the callers here follow it with UserData::Save.
void BattleStageLoop::SetCurStage(int value) {
    UserData::Battle().SetStage(value);
}

// Acts only in the waiting phase; the other phases move on through scheduled steps or through
// StageClear, Defeat and TimeOut.
void BattleStageLoop::Update() {
    Battle::Player* player = _scene.Player();
    // A player that died after the win (its slow motion, a shot still in flight) cannot walk on;
    // the won stage is kept and the field restarts behind the fade, as after a boss stage.
    if (_phase == E_GamePhase::BATTLE_WAITING_NEXT_WAVE && player && !player->IsAlive()) {
        ChangePhase(E_GamePhase::BATTLE_STAGE_SKIPPING);
    } else if (_phase == E_GamePhase::BATTLE_WAITING_NEXT_WAVE && player &&
               player->GetTransform().Position().z > nextWaveStartZ) {
        // EnterBattle, called below, already collects the drops; this second pass 0.3 s later
        // takes in those registered in between.
        BattleManager::WaitAndAction(0.3f, [] {
            if (BattleRegistry* registry = BattleRegistry::Shared()) registry->UnregistAndEatDropItems();
        });
        // Must come before the phase change, because EnterBattle restarts the enemy summoning and
        // new enemies take their stats from the current stage. After winning stage 7, the number
        // is already 8 when the first wave is started.
        IncreaseClearedStage();
        ChangePhase(E_GamePhase::BATTLE);
    }
}

void BattleStageLoop::RestartBattle() {
    TimeManager::Reset();
    // The cleared field's waves end with it: a running wave timer would otherwise fire into the
    // next intro with the new stage's numbers (on a boss stage, a second boss).
    if (BattleEnemySummonManager* summons = _scene.SummonManager()) summons->StopEnemySummoning();
    // The registries hold plain pointers to pooled units, so the units are released through them
    // before UnitPool::ReturnAll takes back whatever is still out.
    _scene.Registry().ReleaseAllAllies();
    _scene.Registry().ReleaseAllEnemies();
    _scene.Spawner().ReleaseAllBullets();
    _scene.Spawner().ReleaseAllEffects();
    // The player is put back at the origin instead of being returned to a pool. nextWaveStartZ
    // needs no reset, since EnterBattleWin works it out again from the player's position.
    if (Battle::Player* player = _scene.Player()) player->ResetUnit(Engine::Vector3(0.0f), Forward);
    if (Battle::Tracker* tracker = _scene.Tracker()) tracker->Tracking(true);
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain()) hud->ResetBattleUI();
    // A final sweep after the orderly releases above. It has to precede the phase change, because
    // the starting phase sets up the new battle and the sweep would take its objects back.
    BulletPool::ReturnAll();
    EffectPool::ReturnAll();
    UnitPool::ReturnAll();
    MonoPool::ReturnAll();
    BattleHpBarPool::ReturnAll();
    BattleDmgFontPool::ReturnAll();
    ChangePhase(E_GamePhase::BATTLE_STARTING);
}

// The phase is stored before its Enter method runs, so code called from there already sees the new
// one. There is no check for an unchanged phase: entering the same phase again repeats its setup.
void BattleStageLoop::ChangePhase(E_GamePhase phase) {
    _phase = phase;
    switch (phase) {
        case E_GamePhase::BATTLE_STARTING:
            EnterBattleStarting();
            break;
        case E_GamePhase::BATTLE:
            EnterBattle();
            break;
        case E_GamePhase::BATTLE_WIN:
            EnterBattleWin();
            break;
        case E_GamePhase::BATTLE_STAGE_SKIPPING:
            EnterStageSkipping();
            break;
        case E_GamePhase::BATTLE_WAITING_NEXT_WAVE:
            EnterWaitingNextWave();
            break;
        case E_GamePhase::BATTLE_DEFEAT:
            EnterDefeatOrTimeOut("TOAST_DEFEAT");
            break;
        case E_GamePhase::BATTLE_TIMEOUT:
            EnterDefeatOrTimeOut("TOAST_BOSS_FAILED");
            break;
    }
}

// The intro locks the controls and hides the weapon skills, starts the fade-in after 0.2 s, and
// begins the battle 1.2 s after the fade reports back. The controls stay locked until EnterBattle.
void BattleStageLoop::EnterBattleStarting() {
    Battle::BattleUIMain* hud = _scene.BattleUIMain();
    _scene.Fader().SetControlsInteractable(false);
    if (hud) hud->SetWeaponSkillVisible(false);
    if (BattleCameraManager* camera = _scene.CameraManager())
        camera->SetViewMode(E_CameraViewMode::Battle_Start);
    if (Battle::Player* player = _scene.Player()) {
        player->RefillFullHp();
        player->DoStageSkipState();
    }
    // RestartBattle has released the allies, so the equipped summons are asked for again here; the
    // spawner adds its own 0.5 s of battle time before they appear.
    WaitAndAction(0.0f, [](BattleStageLoop& m) { m._scene.Spawner().RefreshSummonsInBattle(); });
    if (hud) hud->ChangePhase(E_GamePhase::BATTLE_STARTING);
    WaitAndAction(0.2f, [](BattleStageLoop& m) {
        m._scene.Fader().FadeIn([] {
            // The fade's callback needs no stage loop itself, because WaitAndAction looks one up
            // when the wait is over.
            WaitAndAction(1.2f, [](BattleStageLoop& later) {
                if (Battle::BattleUIMain* laterHud = later._scene.BattleUIMain())
                    laterHud->SetWeaponSkillVisible(true);
                later.ChangePhase(E_GamePhase::BATTLE);
            });
        });
    });
}

// Reached from the intro and also straight from the waiting phase, so it sets the camera, the
// controls and the enemy summoning itself and does not rely on what the phase before left behind.
void BattleStageLoop::EnterBattle() {
    _scene.Registry().UnregistAndEatDropItems();
    if (BattleCameraManager* camera = _scene.CameraManager())
        camera->SetViewMode(E_CameraViewMode::Battle_Normal);
    _scene.Fader().SetControlsInteractable(true);
    WaitAndAction(0.4f, [](BattleStageLoop& m) {
        if (Battle::Player* player = m._scene.Player()) player->DoIdle(true);
    });
    if (BattleEnemySummonManager* summons = _scene.SummonManager()) summons->ReStartEnemySummoning();
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain()) hud->ChangePhase(E_GamePhase::BATTLE);
}

void BattleStageLoop::EnterBattleWin() {
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (config != nullptr && !config->SFX_Hit_Final.empty()) {
        if (Common::SoundManager* sound = Common::SoundManager::Shared())
            sound->PlaySfx(config->SFX_Hit_Final, 1.0f, 1.0f);
    }
    // The phase is already BATTLE_WIN, so if one of these deaths reports another StageClear, that
    // call returns at once.
    _scene.Registry().KillAllEnemies();
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain()) hud->ChangePhase(E_GamePhase::BATTLE_WIN);
    TimeManager::StartSlowMotion(1.0f, 0.1f);
    WaitAndAction(2.8f, [](BattleStageLoop& m) {
        // Still the stage just won: the number goes up only later, in Update or behind the
        // skipping fade.
        if (Common::LocalDataManager::IsBossStage(CurStage())) {
            m.ChangePhase(E_GamePhase::BATTLE_STAGE_SKIPPING);
            return;
        }
        const Battle::Player* player = m._scene.Player();
        // The line to cross lies 8 units ahead of where the player stands now: from z = 20 the
        // next wave starts beyond 28. It is set before the phase change because Update compares
        // against it while waiting.
        m.nextWaveStartZ = player ? player->GetTransform().Position().z + 8.0f : 8.0f;
        m.ChangePhase(E_GamePhase::BATTLE_WAITING_NEXT_WAVE);
    });
}

// Serves a boss win and a player who died after winning. Either way the stage counts as won.
void BattleStageLoop::EnterStageSkipping() {
    _scene.Fader().SetControlsInteractable(false);
    // Asked before the drops are collected, since afterwards the answer would be lost. With drops
    // on the field the fade waits 1.5 s instead of 0.5 s.
    const bool hadDrops = _scene.Registry().HasDropItems();
    _scene.Registry().UnregistAndEatDropItems();
    if (Battle::Player* player = _scene.Player()) player->DoStageSkipState();
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain())
        hud->ChangePhase(E_GamePhase::BATTLE_STAGE_SKIPPING);
    WaitAndAction(hadDrops ? 1.5f : 0.5f, [](BattleStageLoop& m) {
        m._scene.Fader().FadeOut(OnStageLoop([](BattleStageLoop& fadedOut) {
            // Raised once the fade-out is done and before the restart, so the new field is built
            // with the next stage's number.
            fadedOut.IncreaseClearedStage();
            fadedOut.RestartBattle();
        }));
    });
}

// Schedules nothing: Update ends this phase when the player crosses nextWaveStartZ or is found
// dead.
void BattleStageLoop::EnterWaitingNextWave() {
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain())
        hud->ChangePhase(E_GamePhase::BATTLE_WAITING_NEXT_WAVE);
    if (Battle::Player* player = _scene.Player()) player->DoIdle(false);
    _scene.Registry().UnregistAndEatDropItems();
}

// Defeat and time-out differ only in the toast. The stage penalty is not applied here but by
// Defeat and TimeOut, before they change the phase.
void BattleStageLoop::EnterDefeatOrTimeOut(std::string_view toastKey) {
    // The lost stage sends no more waves: its timer would go on through the fade and the next
    // intro, with the lowered stage's numbers (a boss among them), until the next battle restarts it.
    if (BattleEnemySummonManager* summons = _scene.SummonManager()) summons->StopEnemySummoning();
    UI::PopupManager::CreateToastPopup(Kelvaro::Statics::ExtensionMethod::Locale(toastKey),
                                       Common::E_ItemType::NONE, "");
    FadeOutAndRestartBattle();
}

// Leaves the stage number alone: on this path it has already been lowered and saved, whereas the
// skipping path raises it behind the fade.
void BattleStageLoop::FadeOutAndRestartBattle() {
    _scene.Fader().SetControlsInteractable(false);
    WaitAndAction(1.5f, [](BattleStageLoop& m) {
        m._scene.Fader().FadeOut(OnStageLoop([](BattleStageLoop& fadedOut) { fadedOut.RestartBattle(); }));
    });
}

// A null lastHitUnit still wins the stage, only without the camera focus and the hit effect. A
// second report in the same battle is ignored.
void BattleStageLoop::StageClear(Unit* lastHitUnit) {
    if (_phase != E_GamePhase::BATTLE) return;
    if (lastHitUnit != nullptr) {
        if (BattleCameraManager* camera = _scene.CameraManager())
            camera->FocusCameraAndReturn(&lastHitUnit->GetTransform(), 2.0f);
        // Only x and z come from the unit; the effect's height is fixed at 1.16. The position is
        // read before the phase change, where KillAllEnemies runs.
        const Engine::Vector3 at = lastHitUnit->GetTransform().Position();
        _scene.Spawner().CreateEffect("FX_hit_10", {at.x, 1.16f, at.z}, Forward);
    }
    ChangePhase(E_GamePhase::BATTLE_WIN);
}

void BattleStageLoop::IncreaseClearedStage() {
    // The road goes on past the last milestone: the stage numbers keep growing past the tables'
    // last row (LocalDataManager::GetEnemyStatOfStage), so a cleared stage is never played again.
    SetCurStage(CurStage() + 1);
    // Progress and currency are saved together, so the stored stage and the stored money belong to
    // the same moment.
    UserData::Save(Type::Battle);
    UserData::Save(Type::Currency);
}

void BattleStageLoop::ApplyStagePenaltyAndSave() {
    // Held to its range: a negative decrease in the tables would raise the stage on a defeat.
    const int decrease = Kelvaro::Statics::RemoteConfig::GetIntInRange(
        Kelvaro::Statics::RemoteConfig::Battle_BossFail_DecreaseStage);
    // Stage 1 is the floor: with a decrease of 5, stage 12 falls to 7, while stage 2 would give -3
    // and is held at 1.
    SetCurStage(std::max(1, CurStage() - decrease));
    UserData::Save(Type::Battle);
    UserData::Save(Type::Currency);
}

// The penalty is saved before the phase changes, so the restart reads the lowered stage and
// leaving during the fade does not undo it.
void BattleStageLoop::Defeat() {
    if (_phase != E_GamePhase::BATTLE) return;
    ApplyStagePenaltyAndSave();
    ChangePhase(E_GamePhase::BATTLE_DEFEAT);
}

// The phase check means that a time-out arriving after a win or a defeat is dropped, so one battle
// lowers the stage at most once.
void BattleStageLoop::TimeOut() {
    if (_phase != E_GamePhase::BATTLE) return;
    ApplyStagePenaltyAndSave();
    ChangePhase(E_GamePhase::BATTLE_TIMEOUT);
}

}  // namespace Dunvarra::Battle
