#pragma once

#include "dunvarra/battle/hud/BattleUI_SkillBtn_Base.h"
#include "engine/ui/EventHandlers.h"

namespace Dunvarra::Battle {

class PanelJoypad;

/// One of the current weapon's three skill buttons, and an aiming stick: a press on a ready
/// button slows battle time and starts aiming skill `SkillIndex` (the joystick is placed under
/// the finger and its drag turns the aim); the release uses the skill in the aimed direction.
/// Hidden when the weapon has no skill in its slot.
class BattleUI_WeapSkillBtn : public BattleUI_SkillBtn_Base,
                              public Engine::UI::IPointerDownHandler,
                              public Engine::UI::IPointerUpHandler {
public:
    BattleUI_WeapSkillBtn() = default;
    /// `skillIndex` 0, 1 or 2 (editor-set); `joypad` receives the forwarded presses.
    BattleUI_WeapSkillBtn(int skillIndex, PanelJoypad* joypad);

    int SkillIndex() const { return _skillIndex; }
    /// Shows the weapon's skill in this slot (hides the button when there is none).
    void SetUpSkill(BattleWeapon* weapon);
    /// The gauge and seconds from the host weapon's cool-down; every frame.
    void UpdateUI();
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    void Update() override;

private:
    int _skillIndex = 0;
    Engine::Ref<PanelJoypad> _joypad;
};

}  // namespace Dunvarra::Battle
