#pragma once

namespace Content {

/// The game scene: the battle layout (ground, walls, backgrounds, object layers, portal), the
/// camera with its follower, the sun, the player placed from its template with the formation
/// pivots of its summons, the HUD, the camera, wave, skill-preview and menu managers, and the
/// battle manager with every field an editor would bind.
void BuildBattleScene();

/// Whether the game scene gets its HUD (default true; reset with the facades). A run without it
/// plays the same game: the HUD only shows the battle and forwards presses.
void SetBattleHudBuilt(bool built);
bool BattleHudBuilt();

}  // namespace Content
