#pragma once

#include <cstdint>

#include "engine/BigInt.h"

namespace Dunvarra::Common {

/// The reward for time away: gold and experience for the time the game was not running, at a
/// share ("Away_RewardShare") of what auto battle earns a minute at the current stage, for at most
/// eight hours. Less than a minute away, a clock that went backwards, or a save that never noted
/// when it was last seen pays nothing (and asks for no popup).
class AwayReward {
public:
    static constexpr std::int64_t MinimumSeconds = 60;
    static constexpr std::int64_t CapSeconds = 8 * 3600;

    struct Reward {
        std::int64_t secondsAway = 0;  // as the clocks say (negative when it went backwards)
        std::int64_t secondsPaid = 0;  // the part that pays: 0, or 60 .. CapSeconds
        Engine::BigInt gold;
        Engine::BigInt exp;
        /// Worth a welcome-back popup.
        bool Shown() const { return secondsPaid > 0; }
    };

    /// What `secondsAway` pays at `stage`, crediting nothing.
    static Reward For(std::int64_t secondsAway, int stage);
    /// Credits what `secondsAway` pays at the current stage and saves the currency.
    static Reward Credit(std::int64_t secondsAway);

    /// At game start: the time since the saves were last written.
    static Reward ClaimAtStart();
    /// The game goes to the background: notes when.
    static void NotePause();
    /// The game comes back: the time since the pause.
    static Reward ClaimOnResume();

    /// The last claim of the run (at start or on a return), for the run's report.
    static const Reward& LastClaim();
    /// Whether a welcome-back popup showed the last claim.
    static bool LastClaimShown();
    static void MarkLastClaimShown();
};

}  // namespace Dunvarra::Common
