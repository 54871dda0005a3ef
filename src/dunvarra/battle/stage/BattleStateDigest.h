#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Dunvarra::Battle {

/// A hash of the battle's state that the player's input changes: the frame, the phase, the
/// stage, the enemies and allies alive, the player's place and health, the gold. Two runs that
/// give the same digest frame after frame have played the same; recordings keep it as their
/// checkpoints. Without a battle it is the frame's hash alone.
std::uint64_t BattleStateDigest();

/// The same state as named values, in the digest's order ("phase", "enemies", "allies", "stage",
/// "playerPosition", "playerHp", "gold"; the frame is the checkpoint's own), for recordings to keep
/// beside the digest so a replay can say which part parted first. Floats are written so that they
/// read back exactly; "-" stands for what is not there.
std::vector<std::pair<std::string, std::string>> BattleStateFields();

}  // namespace Dunvarra::Battle
