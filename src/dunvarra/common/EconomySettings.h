#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Dunvarra::Common {

/// The economy's settings that the tables may leave out: the attack-speed cap, the card level
/// growth, the reward for time away. A setting that is missing, unreadable or out of its range
/// gives the game's behaviour without it, and logs so once per setting.
namespace EconomySettings {

inline constexpr std::string_view Stat_AtkSpdRate_Max = "Stat_AtkSpdRate_Max";
inline constexpr std::string_view Card_LevelGrowth = "Card_LevelGrowth";
inline constexpr std::string_view Away_RewardShare = "Away_RewardShare";

/// A setting's accepted values and what the game does without it.
struct FloatRange {
    std::string_view key;
    float low;
    float high;
    std::string_view without;
};
/// Every economy setting, in a fixed order.
std::span<const FloatRange> Ranges();

/// The highest attack-speed bonus (0.5 = +50 %); nothing when the tables set no cap.
std::optional<float> AtkSpdRateMax();
/// The factor per card level on a summon's attack and health and a weapon's equip effect
/// (1.0: levels change nothing).
float CardLevelGrowth();
/// The share of auto battle's gold per minute that a minute away pays (0: no reward).
float AwayRewardShare();

/// The growth factor of a card at `level` (level 1: 1.0), capped so a broken save cannot overflow.
double CardLevelFactor(int level);

}  // namespace EconomySettings

}  // namespace Dunvarra::Common
