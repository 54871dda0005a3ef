#pragma once

namespace Content {

/// The stage of the boss fight: the first boss stage.
inline constexpr int BossFightStage = 5;
/// The summons equipped for it, in formation around the player.
inline constexpr int BossFightSummons = 3;

/// The game scene on the first boss stage with three summons equipped, left to play: the portal
/// opens, the boss comes out alone with its health bar and time limit, the player and the
/// summons fight it and the camera frames the fight.
void BuildBossFight();

}  // namespace Content
