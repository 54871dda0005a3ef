#pragma once

#include "dunvarra/battle/hud/BattleUI_SkillBtn_Base.h"
#include "engine/ui/EventHandlers.h"

namespace Dunvarra::Battle {

/// The attack button: a press makes the player attack at once (a forced attack state locked for
/// half a second) unless it is in a skill. Shows the weapon's basic-attack icon, never a cool-down.
class BattleUI_BasicAttackBtn : public BattleUI_SkillBtn_Base,
                                public Engine::UI::IPointerDownHandler,
                                public Engine::UI::IPointerUpHandler {
public:
    /// The weapon whose basic attack the button shows; a null weapon is logged and ignored.
    void SetUpSkill(BattleWeapon* weapon);
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Dunvarra::Battle
