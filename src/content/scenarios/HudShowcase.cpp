/*
 * Builds the battle scene and arranges one fight in it so that the HUD has something to show. The
 * stage number travels from the build function into a component, whose Awake hands it to the
 * battle manager. LateUpdate then waits, frame by frame, for the battle phase and does its
 * arranging a single time. On a boss stage that ends with the onboarding hints marked done.
 */
#include "content/scenarios/HudShowcase.h"

#include <string_view>

#include "content/BattleScene.h"
#include "content/menus/OnBoardingView.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_FollowPlayer.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/BigInt.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Content {

namespace Game = Dunvarra::Battle;

namespace {
// Sized by HudShowcaseSummons: a fourth key wouldn't compile, while a missing one would leave an
// empty key that the loop below still passes on.
constexpr std::string_view SummonKeys[HudShowcaseSummons] = {"A_N_IceMage", "A_N_AngelMage", "A_N_Death"};
}  // namespace

void BuildHudShowcase(int stage) {
    BuildBattleScene();
    Engine::GameObject::Create("HudShowcase").AddComponent<HudShowcase>(stage);
}

void HudShowcase::Awake() {
    Game::BattleManager::SetCurStage(_stage);
}

void HudShowcase::LateUpdate() {
    if (_joined || !Game::BattleManager::Exists()) return;
    Game::BattleManager& manager = *Game::BattleManager::Shared();
    if (!manager.IsBattlePhase()) return;
    // Latched before the boss test, so a boss stage also leaves at the first check from the next
    // frame on.
    _joined = true;
    Content::Menus::OnBoardingView::MarkAllDone();
    if (Dunvarra::Common::LocalDataManager::IsBossStage(_stage)) return;
    // The player holds out, so the pictures show a fight rather than a defeat.
    if (Game::Player* player = manager.Player()) {
        // 10 to the power 12, a million million. The maximum goes up first, since the refill fills
        // to whatever maximum is set.
        player->Stat().MaxHp = Engine::BigInt::Pow10(12);
        player->RefillFullHp();
    }
    for (const std::string_view key : SummonKeys)
        manager.CreateSummon(key, manager.GetSummonAlignPos(key), {0.0f, 0.0f, 1.0f});
    if (Game::BattleUIMain* hud = manager.BattleUIMain()) {
        // Kept up for the pictures, which are taken when the camera has come round.
        if (hud->LevelUpFx() != nullptr) hud->LevelUpFx()->HideTime = 0.0f;
        hud->ShowLevelUpUIFx(Dunvarra::Common::UserData::Currency().Level());
    }
}

}  // namespace Content
