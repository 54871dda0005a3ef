#pragma once

namespace Dunvarra::Battle {
class PanelJoypad;
class BattleUI_WeapSkillContainer;
class BattleUI_SwapWeapon;
}  // namespace Dunvarra::Battle

namespace Content::Hud {

struct HudNodes;

/// The controls the HUD hands to its main component.
struct ControlsParts {
    Dunvarra::Battle::PanelJoypad* panelJoypad = nullptr;
    Dunvarra::Battle::BattleUI_WeapSkillContainer* weapSkillContainer = nullptr;
    Dunvarra::Battle::BattleUI_SwapWeapon* swapWeapon = nullptr;
};

/// Builds the joystick on the joystick viewport, the attack and skill buttons in the skill area
/// and the swap gauge on the swap button, with their pictures; registers the circular gauge's
/// template. Missing nodes are logged and their part left null.
ControlsParts BuildHudControls(const HudNodes& nodes);

/// Registers "Prefabs/UIs/CircularGuage" (also done by BuildHudControls).
void RegisterCircularGuageTemplate();

}  // namespace Content::Hud
