#pragma once

namespace Content {

/// The stage of the boss fight: the first boss stage.
inline constexpr int BossFightStage = 5;
/// The summons equipped for it, in formation around the player.
inline constexpr int BossFightSummons = 3;

/// The game scene on the first boss stage with three summons equipped, left to play: the portal
/// opens, the boss comes out alone with its health bar and time limit, the player and the
/// summons fight it and the camera frames the fight. The summons come through the save (their
/// cards are added and equipped there), as the game places only equipped summons in formation.
void BuildBossFight();

/// A stage of plain waves, about eighty enemies in all, for the frame of a normal fight.
inline constexpr int NormalBattleStage = 13;

/// The game scene on NormalBattleStage with the boss fight's summons, left to play.
void BuildNormalBattle();

}  // namespace Content
