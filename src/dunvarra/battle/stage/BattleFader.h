#pragma once

#include <functional>

#include "dunvarra/battle/stage/BattleCurtain.h"

namespace Dunvarra::Battle {

class BattleManager;

/// The stage loop's curtain: its fades (`BattleCurtain`, on the manager's routines, which the HUD's
/// curtain image follows) and the lock of the controls while a stage starts or ends. The fades
/// take their time with or without a HUD, so headless runs play like windowed ones. Owned by the
/// scene's BattleManager.
class BattleFader {
public:
    explicit BattleFader(BattleManager& scene) : _scene(scene) {}
    BattleFader(const BattleFader&) = delete;
    BattleFader& operator=(const BattleFader&) = delete;

    void FadeIn(std::function<void()> onFullyFadedIn);
    void FadeOut(std::function<void()> onFullyFadedOut);
    /// The joypad and the weapon-skill buttons.
    void SetControlsInteractable(bool interactable);
    BattleCurtain& Curtain() { return _curtain; }
    const BattleCurtain& Curtain() const { return _curtain; }

private:
    BattleManager& _scene;
    BattleCurtain _curtain;
};

}  // namespace Dunvarra::Battle
