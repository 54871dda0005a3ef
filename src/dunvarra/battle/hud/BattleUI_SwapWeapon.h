#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/common/GameTimer.h"
#include "engine/Object.h"

namespace Engine::UI {
class Image;
}

namespace Dunvarra::Battle {

/// The weapon swap: its cool-down (the remote setting "WeaponSwapCoolTime", in battle time) and
/// the request the swap button and the player's auto mode make. The first swap is allowed at once.
class BattleUI_SwapWeapon : public Common::BehaviourBase {
public:
    BattleUI_SwapWeapon() = default;
    explicit BattleUI_SwapWeapon(Engine::UI::Image* coolTimeGuage);

    /// The share of the cool-down still to run: 0 when a swap may happen.
    float RemainCoolTimeRate() const;
    /// Swaps to the next equipped weapon, or tells the user why not (a toast).
    void SwapWeapon();

    void Start() override;
    void Update() override;

    Engine::UI::Image* IMG_CoolTimeGuage() const { return _coolTimeGuage.Get(); }
    const Common::GameTimer& SwapWeaponTimer() const { return _swapWeaponTimer; }

private:
    Engine::Ref<Engine::UI::Image> _coolTimeGuage;
    Common::GameTimer _swapWeaponTimer;
};

}  // namespace Dunvarra::Battle
