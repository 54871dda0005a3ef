#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Engine::UI {
class Image;
}

namespace Dunvarra::Battle {

class WeaponSwap;

/// The swap button's view of the player's weapon swap (`WeaponSwap`): its gauge shows the
/// cool-down still to run, and a press asks for a swap, with a toast that says why when it is
/// refused. The cool-down itself is the player's, so it runs the same without this button.
class BattleUI_SwapWeapon : public Common::BehaviourBase {
public:
    BattleUI_SwapWeapon() = default;
    explicit BattleUI_SwapWeapon(Engine::UI::Image* coolTimeGuage);

    /// The share of the player's cool-down still to run: 0 when a swap may happen (or without a
    /// player to swap).
    float RemainCoolTimeRate() const;
    /// Swaps to the next equipped weapon, or tells the user why not (a toast).
    void SwapWeapon();

    void Update() override;

    Engine::UI::Image* IMG_CoolTimeGuage() const { return _coolTimeGuage.Get(); }

private:
    static WeaponSwap* PlayerSwap();

    Engine::Ref<Engine::UI::Image> _coolTimeGuage;
};

}  // namespace Dunvarra::Battle
