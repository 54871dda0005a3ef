#pragma once

#include "Signal.h"

namespace SoundSynth {

/// The tempo and form of the battle music: 12 bars of 4/4 at 150 beats a minute, 19.2 s.
inline constexpr int MusicBeatsPerMinute = 150;
inline constexpr int MusicBars = 12;

/// The battle music: a loop in A minor whose end runs seamlessly into its start (every tail and
/// echo that passes the end is heard at the beginning).
Signal BattleBgm();

}  // namespace SoundSynth
