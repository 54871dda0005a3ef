#pragma once

#include "dunvarra/common/GameTimer.h"
#include "engine/Behaviour.h"

namespace Dunvarra::Battle {

class Player;

/// The player's weapon swap and its cool-down: the remote setting "WeaponSwapCoolTime", counted in
/// battle time, the first swap allowed at once. It sits on the player's object, so the swap button
/// and auto mode are paced by the same clock whether a HUD is built or not; the button only shows
/// the cool-down and forwards its presses here.
class WeaponSwap : public Engine::Behaviour {
public:
    enum class Result { Swapped, CoolingDown, NeedTwoWeapons };

    /// The swap on `player`'s object, or null (a player built without one, or none).
    static WeaponSwap* Of(const Player* player);

    /// The share of the cool-down still to run: 0 when a swap may happen.
    float RemainCoolTimeRate() const;
    bool IsReady() const { return RemainCoolTimeRate() == 0.0f; }
    /// Swaps the player on this object to its next equipped weapon with the swap sound and starts
    /// the cool-down; refused while cooling down or with fewer than two weapons equipped.
    Result TrySwap();

    const Common::GameTimer& SwapWeaponTimer() const { return _swapWeaponTimer; }

    void Start() override;
    void Update() override;

private:
    Common::GameTimer _swapWeaponTimer;
};

}  // namespace Dunvarra::Battle
