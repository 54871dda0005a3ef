/*
 * Turns a battle phase into its fixed name, for text output such as the state fields kept beside a
 * digest.
 */
#include "dunvarra/battle/stage/E_GamePhase.h"

namespace Dunvarra::Battle {

const char* GamePhaseName(E_GamePhase phase) {
    switch (phase) {
        case E_GamePhase::BATTLE_STARTING:
            return "BATTLE_STARTING";
        case E_GamePhase::BATTLE:
            return "BATTLE";
        case E_GamePhase::BATTLE_WIN:
            return "BATTLE_WIN";
        case E_GamePhase::BATTLE_STAGE_SKIPPING:
            return "BATTLE_STAGE_SKIPPING";
        case E_GamePhase::BATTLE_WAITING_NEXT_WAVE:
            return "BATTLE_WAITING_NEXT_WAVE";
        case E_GamePhase::BATTLE_DEFEAT:
            return "BATTLE_DEFEAT";
        case E_GamePhase::BATTLE_TIMEOUT:
            return "BATTLE_TIMEOUT";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 7.
    return "UNKNOWN";
}

}  // namespace Dunvarra::Battle
