#pragma once

#include "dunvarra/battle/ui/BattleUI_SkillBtn_Base.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Dunvarra::Battle {

class BattleWeapon;

/// The attack button: a press makes the player attack at once (a forced attack state locked for
/// half a second) unless it is in a skill. Shows the weapon's basic-attack icon, never a cool-down.
class BattleUI_BasicAttackBtn : public BattleUI_SkillBtn_Base,
                                public Engine::UI::IPointerDownHandler,
                                public Engine::UI::IPointerUpHandler {
public:
    /// The button's background (editor-set); its sprite and shade show the state.
    void SetBtnBg(Engine::UI::Image* background) { _btn_bg = background; }

    /// Cooling while the seconds text is shown.
    bool IsInCoolTime() const;
    bool Interactable() const { return _interactable; }
    /// Also greys the background out when false.
    void SetInteractable(bool value);
    /// The weapon whose basic attack the button shows; a null weapon is logged and ignored.
    void SetUpSkill(BattleWeapon* weapon);
    /// Gauge fill := rate; the seconds (rounded up) shown while cooling or while the player is in
    /// a skill.
    void SetCoolRateUI(float rate, float remainCoolTime);
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    BattleWeapon* HostBattleWeapon() const { return _hostBattleWeapon.Get(); }

private:
    Engine::Ref<Engine::UI::Image> _btn_bg;
    bool _interactable = true;
    Engine::Ref<BattleWeapon> _hostBattleWeapon;
};

}  // namespace Dunvarra::Battle
