#include "dunvarra/battle/stage/BattleFader.h"

#include <utility>

#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"

namespace Dunvarra::Battle {

// The curtain's routines run on the manager, in the order the stage loop starts them.
void BattleFader::FadeIn(std::function<void()> onFullyFadedIn) {
    _curtain.FadeIn(_scene, std::move(onFullyFadedIn));
}

void BattleFader::FadeOut(std::function<void()> onFullyFadedOut) {
    _curtain.FadeOut(_scene, std::move(onFullyFadedOut));
}

void BattleFader::SetControlsInteractable(bool interactable) {
    Battle::BattleUIMain* hud = _scene.BattleUIMain();
    if (hud == nullptr) return;
    hud->SetJoypadInteractable(interactable);
    hud->SetWeaponSkillInteractable(interactable);
}

}  // namespace Dunvarra::Battle
