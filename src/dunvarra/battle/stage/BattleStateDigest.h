#pragma once

#include <cstdint>

namespace Dunvarra::Battle {

/// A hash of the battle's state that the player's input changes: the frame, the phase, the
/// stage, the enemies and allies alive, the player's place and health, the gold. Two runs that
/// give the same digest frame after frame have played the same; recordings keep it as their
/// checkpoints. Without a battle it is the frame's hash alone.
std::uint64_t BattleStateDigest();

}  // namespace Dunvarra::Battle
