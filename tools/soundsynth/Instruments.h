#pragma once

#include <vector>

#include "Signal.h"

namespace SoundSynth {

// The voices of the battle music. Each call renders one note, tail included, to be mixed in.

Signal Kick();
Signal Snare();
Signal HiHat();
/// A plucked, filtered saw bass on MIDI `note`, held `seconds`.
Signal Bass(double note, double seconds);
/// A short bright pluck for the arpeggio.
Signal Pluck(double note);
/// The lead: two detuned saws with a late vibrato, held `seconds`.
Signal Lead(double note, double seconds);
/// A soft chord under everything, held `seconds`.
Signal Pad(const std::vector<double>& notes, double seconds);

}  // namespace SoundSynth
