#pragma once

#include <cstddef>
#include <vector>

namespace SoundSynth {

/// Every sound is mono at this rate: enough for game effects on a phone speaker.
inline constexpr int SampleRate = 22050;

/// Samples in [-1, 1], mono, at SampleRate.
using Signal = std::vector<double>;

/// The number of samples in `seconds`, rounded to the nearest.
std::size_t Samples(double seconds);
/// The time in seconds of sample `index`.
double TimeOf(std::size_t index);

/// `seconds` of sound whose samples are `sampleAt(t)` for t in seconds, called in time order so
/// that it may keep oscillator and filter state.
template <typename SampleAt>
Signal Render(double seconds, SampleAt&& sampleAt) {
    Signal out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = sampleAt(TimeOf(i));
    return out;
}

/// Adds `part` times `gain` into `mix` from `offset` on; what runs past the end of `mix` is dropped
/// or, for a loop, comes round to its start.
enum class Overflow { Drop, Wrap };
void AddInto(Signal& mix, const Signal& part, std::size_t offset, double gain, Overflow overflow);

/// Scales the signal so that its loudest sample has magnitude `peak`.
void Normalize(Signal& signal, double peak);
/// Ramps the first and last samples in and out so that the sound starts and ends at rest.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

/// Rises from 0 to 1 by `peak` (a fraction of the whole) and falls back to 0 at 1, smoothly.
double Bump(double fraction, double peak);
/// Linear attack over `attack` seconds, then exponential decay with time constant `decay`.
double AttackDecay(double seconds, double attack, double decay);

}  // namespace SoundSynth
