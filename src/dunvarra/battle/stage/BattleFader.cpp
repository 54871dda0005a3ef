#include "dunvarra/battle/stage/BattleFader.h"

#include <utility>

#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"

namespace Dunvarra::Battle {

void BattleFader::FadeIn(std::function<void()> onFullyFadedIn) {
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain())
        hud->FadeIn(std::move(onFullyFadedIn));
    else if (onFullyFadedIn)
        onFullyFadedIn();
}

void BattleFader::FadeOut(std::function<void()> onFullyFadedOut) {
    if (Battle::BattleUIMain* hud = _scene.BattleUIMain())
        hud->FadeOut(std::move(onFullyFadedOut));
    else if (onFullyFadedOut)
        onFullyFadedOut();
}

void BattleFader::SetControlsInteractable(bool interactable) {
    Battle::BattleUIMain* hud = _scene.BattleUIMain();
    if (hud == nullptr) return;
    hud->SetJoypadInteractable(interactable);
    hud->SetWeaponSkillInteractable(interactable);
}

}  // namespace Dunvarra::Battle
