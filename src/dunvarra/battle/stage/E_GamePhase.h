#pragma once

namespace Dunvarra::Battle {

/// The battle's phase; the manager's phase machine moves between these.
enum class E_GamePhase : int {
    BATTLE_STARTING = 0,           // intro: the player walks in, the screen fades in, summons appear
    BATTLE = 1,                    // fighting; enemies are summoned and kills count
    BATTLE_WIN = 2,                // the stage's last kill: slow motion, every enemy dies
    BATTLE_STAGE_SKIPPING = 3,     // after a boss stage: walk on, fade out, restart at the next stage
    BATTLE_WAITING_NEXT_WAVE = 4,  // after a normal stage: walk 8 units on to start the next one
    BATTLE_DEFEAT = 5,             // the player died
    BATTLE_TIMEOUT = 6,            // the boss time limit ran out
};

/// The phase's name as written above ("BATTLE_WIN"); "UNKNOWN" for any other value.
const char* GamePhaseName(E_GamePhase phase);

}  // namespace Dunvarra::Battle
