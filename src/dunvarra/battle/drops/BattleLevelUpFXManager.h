#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Routine.h"

namespace Dunvarra::Battle {

/// The player's level-up show: a glow, a shock wave that pushes enemies back, and the HUD's
/// level label. Sits on the player's object.
class BattleLevelUpFXManager : public Common::BehaviourBase {
public:
    /// From the player's set-up: the level the show counts from.
    void Init();
    /// One show for the user's current level (the level-change handler's call).
    void ShowLevelUpFx();
    void ShowLevelUpFX_Single(int newLevel);
    /// One show per level gained since the last, a hundredth of a second of battle time apart.
    Engine::Routine CO_ShowLevelUpFX();

    int lastLevel = 1;
    bool isShowing = false;
};

}  // namespace Dunvarra::Battle
