#pragma once

#include <cstdint>
#include <functional>

namespace Dunvarra::Common {

/// The calendar clock the reward for time away reads: seconds since 1970. The window build reads
/// the system clock; everything else (headless runs, the simulation, tests) reads a clock of its
/// own that starts where the saves left off (plus the time away it was given) and runs with the
/// game, so a run stays reproducible.
namespace AwayClock {

/// Seconds since 1970.
std::int64_t Now();
/// The window build: the system clock.
void UseSystemClock();
/// The default: the clock starts at the saves' last-seen time (a fixed date for a fresh save) plus
/// `awaySeconds`, and advances with the game's unscaled time.
void UseGameClock(std::int64_t awaySeconds);
/// Any source (tests); an empty function goes back to the clock chosen before.
void SetSource(std::function<std::int64_t()> source);

/// The date a headless clock starts from when the saves name none.
inline constexpr std::int64_t GameClockEpoch = 1800000000;

}  // namespace AwayClock

}  // namespace Dunvarra::Common
