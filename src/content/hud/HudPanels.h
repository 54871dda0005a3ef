#pragma once

namespace Engine {
class GameObject;
}
namespace Dunvarra::Battle {
class BattleUI_AllyStatusSlotContainer;
class BattleUI_Bottom;
class BattleUI_FollowPlayer;
class BattleUI_Top;
}  // namespace Dunvarra::Battle
namespace Engine::UI {
class Text;
}

// The HUD's panels, each built under its parent by BuildBattleHud. Sizes are HUD units of the
// 1080 x 1920 reference.
namespace Content::Hud {

struct HudNodes;

/// The top panel along the safe area's top edge: stage track, remaining-enemy counter, total
/// power, the boss bar and the stage introduction.
Dunvarra::Battle::BattleUI_Top& BuildTopPanel(Engine::GameObject& safeArea);

/// The bottom panel along the safe area's bottom edge; sets the skill area and the swap button
/// in `nodes`.
Dunvarra::Battle::BattleUI_Bottom& BuildBottomPanel(Engine::GameObject& safeArea, HudNodes& nodes);

/// The column of ally slots on the left under the top panel; registers the slot template.
Dunvarra::Battle::BattleUI_AllyStatusSlotContainer& BuildAllySlots(Engine::GameObject& safeArea);
/// Registers "Prefabs/UIs/BattleUI_AllyStatusSlot".
void RegisterAllySlotTemplate();

/// The two labels over the player.
struct FollowLabels {
    Dunvarra::Battle::BattleUI_FollowPlayer* curLevel = nullptr;
    Dunvarra::Battle::BattleUI_FollowPlayer* levelUp = nullptr;
    Engine::UI::Text* levelText = nullptr;
};
/// Under `layer`, a full-screen rectangle of the HUD root (the labels' positions are root-local).
FollowLabels BuildFollowLabels(Engine::GameObject& layer, Engine::GameObject& root);

}  // namespace Content::Hud
