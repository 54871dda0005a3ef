// The phase machine and the stage loop of BattleManager.
#include <algorithm>
#include <functional>
#include <utility>

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/SoundManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

using Common::UserData;
using Type = Common::UserData::E_UserDataType;

namespace {
constexpr Engine::Vector3 Forward{0.0f, 0.0f, 1.0f};

// Continuations run on the shared manager, which may be gone by then (a scene change).
template <typename F>
auto OnManager(F action) {
    // The lookup happens when the continuation runs, not when it is made; with no manager left,
    // the action is skipped.
    return [action] {
        if (BattleManager* manager = BattleManager::Shared()) action(*manager);
    };
}
}  // namespace

// Brings the field back to an empty start in two passes: the registered units are unregistered and
// switched off first, then the pools take their objects back. It leaves the stage number alone, so
// a caller that changes it has to do so before this call.
void BattleManager::RestartBattle() {
    TimeManager::Reset();
    // The cleared field's waves end with it: a running wave timer would otherwise fire into the
    // next intro with the new stage's numbers (on a boss stage, a second boss).
    if (_summonManager) _summonManager->StopEnemySummoning();
    ReleaseAllAllies();
    ReleaseAllEnemies();
    ReleaseAllBullets();
    ReleaseAllEffects();
    if (_player) _player->ResetUnit(Engine::Vector3(0.0f), Forward);
    if (Battle::Tracker* tracker = Tracker()) tracker->Tracking(true);
    if (_battleUiMain) _battleUiMain->ResetBattleUI();
    BulletPool::ReturnAll();
    EffectPool::ReturnAll();
    UnitPool::ReturnAll();
    MonoPool::ReturnAll();
    BattleHpBarPool::ReturnAll();
    BattleDmgFontPool::ReturnAll();
    // This comes last because the phase is entered inside this call, and its intro works on the
    // player and HUD that were reset above.
    ChangePhase(E_GamePhase::BATTLE_STARTING);
}

// The curtain's routines run on the manager, in the order the stage loop starts them.
void BattleManager::FadeIn(std::function<void()> onFullyFadedIn) {
    _curtain.FadeIn(*this, std::move(onFullyFadedIn));
}

void BattleManager::FadeOut(std::function<void()> onFullyFadedOut) {
    _curtain.FadeOut(*this, std::move(onFullyFadedOut));
}

void BattleManager::SetControlsInteractable(bool interactable) {
    if (!_battleUiMain) return;
    _battleUiMain->SetJoypadInteractable(interactable);
    _battleUiMain->SetWeaponSkillInteractable(interactable);
}

// The phase is stored before its enter method runs, so whatever that method calls already sees the
// new value. Nothing compares it with the old phase: passing the current one again repeats its
// enter steps.
void BattleManager::ChangePhase(E_GamePhase phase) {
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

// The intro runs as a chain: 0.2 s after entry the fade-in starts, and 1.2 s after it has finished
// the phase moves to BATTLE. Controls therefore stay locked for 1.4 s plus the length of the fade.
void BattleManager::EnterBattleStarting() {
    SetControlsInteractable(false);
    if (_battleUiMain) _battleUiMain->SetWeaponSkillVisible(false);
    if (_cameraManager) _cameraManager->SetViewMode(E_CameraViewMode::Battle_Start);
    if (_player) {
        _player->RefillFullHp();
        _player->DoStageSkipState();
    }
    WaitAndAction(0.0f, OnManager([](BattleManager& m) { m._refreshSummonsInBattleTimer.ReStartTimer(); }));
    if (_battleUiMain) _battleUiMain->ChangePhase(E_GamePhase::BATTLE_STARTING);
    WaitAndAction(0.2f, OnManager([](BattleManager& m) {
                      m.FadeIn([] {
                          WaitAndAction(1.2f, OnManager([](BattleManager& later) {
                                            if (later._battleUiMain)
                                                later._battleUiMain->SetWeaponSkillVisible(true);
                                            later.ChangePhase(E_GamePhase::BATTLE);
                                        }));
                      });
                  }));
}

// Drops still lying on the field, such as those of the wave before, are eaten before the enemy
// summoning starts again.
void BattleManager::EnterBattle() {
    UnregistAndEatDropItems();
    if (_cameraManager) _cameraManager->SetViewMode(E_CameraViewMode::Battle_Normal);
    SetControlsInteractable(true);
    // Phase changes do not cancel this wait, so the idle call arrives 0.4 s after entry whatever
    // the phase is by then.
    WaitAndAction(0.4f, OnManager([](BattleManager& m) {
                      if (m._player) m._player->DoIdle(true);
                  }));
    if (_summonManager) _summonManager->ReStartEnemySummoning();
    if (_battleUiMain) _battleUiMain->ChangePhase(E_GamePhase::BATTLE);
}

void BattleManager::EnterBattleWin() {
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (config != nullptr && !config->SFX_Hit_Final.empty()) {
        if (Common::SoundManager* sound = Common::SoundManager::Shared())
            sound->PlaySfx(config->SFX_Hit_Final, 1.0f, 1.0f);
    }
    // The phase is already BATTLE_WIN here, so a StageClear call that one of these deaths might
    // lead to returns at its phase check.
    KillAllEnemies();
    if (_battleUiMain) _battleUiMain->ChangePhase(E_GamePhase::BATTLE_WIN);
    TimeManager::StartSlowMotion(1.0f, 0.1f);
    // The wait counts engine time, which the slow motion started above does not stretch, so the
    // next phase comes after 2.8 s either way.
    WaitAndAction(2.8f, OnManager([](BattleManager& m) {
                      // A boss stage leaves through the fade and a full restart; other stages
                      // carry on over the same field with the next wave.
                      if (Common::LocalDataManager::IsBossStage(CurStage())) {
                          m.ChangePhase(E_GamePhase::BATTLE_STAGE_SKIPPING);
                          return;
                      }
                      // The next wave starts 8 units ahead of the player: a player at z = 12 gives
                      // 20. Without a player the line is at 8.
                      m.nextWaveStartZ = m._player ? m._player->GetTransform().Position().z + 8.0f : 8.0f;
                      m.ChangePhase(E_GamePhase::BATTLE_WAITING_NEXT_WAVE);
                  }));
}

void BattleManager::EnterStageSkipping() {
    SetControlsInteractable(false);
    // Read before the drops are eaten, because eating empties the registry and the wait below
    // would then be 0.5 s every time.
    const bool hadDrops = !_dropItems.empty();
    UnregistAndEatDropItems();
    if (_player) _player->DoStageSkipState();
    if (_battleUiMain) _battleUiMain->ChangePhase(E_GamePhase::BATTLE_STAGE_SKIPPING);
    WaitAndAction(hadDrops ? 1.5f : 0.5f, OnManager([](BattleManager& m) {
                      m.FadeOut(OnManager([](BattleManager& fadedOut) {
                          // The number is raised before the restart, so the intro and the waves
                          // that follow already use the new stage.
                          fadedOut.IncreaseClearedStage();
                          fadedOut.RestartBattle();
                      }));
                  }));
}

// No follow-up is scheduled here: the phase lasts until something else calls ChangePhase.
void BattleManager::EnterWaitingNextWave() {
    if (_battleUiMain) _battleUiMain->ChangePhase(E_GamePhase::BATTLE_WAITING_NEXT_WAVE);
    if (_player) _player->DoIdle(false);
    UnregistAndEatDropItems();
}

// Shared by both ways of losing, which differ only in the toast. Defeat and TimeOut have already
// lowered and saved the stage before the phase gets here.
void BattleManager::EnterDefeatOrTimeOut(std::string_view toastKey) {
    // The lost stage sends no more waves: its timer would go on through the fade and the next
    // intro, with the lowered stage's numbers (a boss among them), until the next battle restarts it.
    if (_summonManager) _summonManager->StopEnemySummoning();
    // A key without a locale entry is shown as it is, so the toast still appears.
    const auto* locale = Common::LocalDataManager::GetLocaleText(toastKey);
    UI::PopupManager::CreateToastPopup(locale != nullptr ? locale->en : std::string(toastKey),
                                       Common::E_ItemType::NONE, "");
    FadeOutAndRestartBattle();
}

// Locks the controls, waits 1.5 s, fades out and restarts on the current stage. The phase stays
// what it was until RestartBattle sets BATTLE_STARTING.
void BattleManager::FadeOutAndRestartBattle() {
    SetControlsInteractable(false);
    WaitAndAction(1.5f, OnManager([](BattleManager& m) {
                      m.FadeOut(OnManager([](BattleManager& fadedOut) { fadedOut.RestartBattle(); }));
                  }));
}

// Only the first call in a battle counts, since ChangePhase below moves the phase away from
// BATTLE. A null unit skips the camera focus and the hit effect, but the stage is still won.
void BattleManager::StageClear(Unit* lastHitUnit) {
    if (_phase != E_GamePhase::BATTLE) return;
    if (lastHitUnit != nullptr) {
        if (_cameraManager) _cameraManager->FocusCameraAndReturn(&lastHitUnit->GetTransform(), 2.0f);
        // The effect takes x and z from the unit and a fixed height, so a unit at (2, 0, 5) gets
        // it at (2, 1.16, 5).
        const Engine::Vector3 at = lastHitUnit->GetTransform().Position();
        CreateEffect("FX_hit_10", {at.x, 1.16f, at.z}, Forward);
    }
    ChangePhase(E_GamePhase::BATTLE_WIN);
}

void BattleManager::IncreaseClearedStage() {
    const auto* last = Common::LocalDataManager::GetLastHuddleStageInfo();
    // The last stage in the table is the ceiling: with 300 as the last, 299 becomes 300 and 300
    // stays. With no such entry the number rises without a limit. Both sections are saved even
    // when it did not change.
    if (last == nullptr || CurStage() < last->Stage) SetCurStage(CurStage() + 1);
    UserData::Save(Type::Battle);
    UserData::Save(Type::Currency);
}

void BattleManager::ApplyStagePenaltyAndSave() {
    // Held to its range: a negative decrease in the tables would raise the stage on a defeat.
    const int decrease = Kelvaro::Statics::RemoteConfig::GetIntInRange(
        Kelvaro::Statics::RemoteConfig::Battle_BossFail_DecreaseStage);
    // Stage 1 is the floor: stage 10 with a decrease of 3 becomes 7, while stage 2 with the same
    // decrease becomes 1.
    SetCurStage(std::max(1, CurStage() - decrease));
    UserData::Save(Type::Battle);
    UserData::Save(Type::Currency);
}

// The phase check also limits the penalty to one per battle: if the time runs out just after a
// defeat, TimeOut finds another phase and returns. The lowered stage is saved before the toast and
// the fade begin.
void BattleManager::Defeat() {
    if (_phase != E_GamePhase::BATTLE) return;
    ApplyStagePenaltyAndSave();
    ChangePhase(E_GamePhase::BATTLE_DEFEAT);
}

void BattleManager::TimeOut() {
    if (_phase != E_GamePhase::BATTLE) return;
    ApplyStagePenaltyAndSave();
    ChangePhase(E_GamePhase::BATTLE_TIMEOUT);
}

}  // namespace Dunvarra::Battle
