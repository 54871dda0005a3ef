/*
 * Plays the level-up show on the player and the HUD, either once for the current level or as a
 * sequence that catches up on several levels. Both ways end in the same single show. The sequence
 * depends on the last level recorded, so Init has to set that before levels are gained.
 */
#include "dunvarra/battle/drops/BattleLevelUpFXManager.h"

#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/drops/DropFlight.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/battle/stage/E_GamePhase.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

namespace {
int CurrentLevel() {
    return Common::UserData::Currency().Level();
}
}  // namespace

void BattleLevelUpFXManager::Init() {
    lastLevel = CurrentLevel();
}

void BattleLevelUpFXManager::ShowLevelUpFx() {
    ShowLevelUpFX_Single(CurrentLevel());
}

void BattleLevelUpFXManager::ShowLevelUpFX_Single(int newLevel) {
    Player* player = GetGameObject().GetComponent<Player>();
    // Falls back to the battle manager's player when this object carries none; without either, the
    // HUD part is skipped too.
    if (player == nullptr) player = DropFlight::CurrentPlayer();
    if (player == nullptr) return;
    const BattleStageLoop* stageLoop = BattleStageLoop::SharedOrNull();
    const bool walking = stageLoop != nullptr && stageLoop->Phase() == E_GamePhase::BATTLE_WAITING_NEXT_WAVE;
    player->CreateEffect(walking ? "FX_LevelUp_Small" : "FX_LevelUp", Engine::Vector3(0.0f));
    // A shock wave around the player, wherever the bullet's anchor would have put it.
    if (Bullet* wave = player->CreateBullet("B_LevelUp_HitBox", Engine::Vector3(0.0f), Engine::Vector3(0.0f)))
        wave->GetTransform().SetPosition(player->GetTransform().Position());
    if (BattleManager::Exists())
        if (BattleUIMain* hud = BattleManager::Shared()->BattleUIMain()) hud->ShowLevelUpUIFx(newLevel);
}

Engine::Routine BattleLevelUpFXManager::CO_ShowLevelUpFX() {
    isShowing = true;
    ++lastLevel;
    // The level is read again on each pass, so one gained during the sequence is shown as well.
    // From 3 with the user at 5, it shows 4 and 5 and stops at 6.
    while (lastLevel <= CurrentLevel()) {
        ShowLevelUpFX_Single(lastLevel);
        ++lastLevel;
        // Battle time: a stop motion holds the sequence too.
        float waited = 0.0f;
        while (waited < 0.01f) {
            co_await Engine::NextFrame();
            waited += TimeManager::deltaTime();
        }
    }
    isShowing = false;
    // Steps back from one past the last level shown, so the next run starts at the right one.
    lastLevel = CurrentLevel();
}

}  // namespace Dunvarra::Battle
