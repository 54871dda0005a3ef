/*
 * Measures, shapes and mixes sample buffers in place, without changing their length. Bump and
 * AttackDecay give the gain for one moment, while FadeEdges and Normalize work on a finished
 * buffer. Fade before normalizing, since a fade can lower the loudest sample.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

#include "SynthMath.h"

namespace SoundSynth {

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::floor(seconds * SampleRate + 0.5));
}

double TimeOf(std::size_t index) {
    return static_cast<double>(index) / SampleRate;
}

void AddInto(Signal& mix, const Signal& part, std::size_t offset, double gain, Overflow overflow) {
    if (mix.empty()) return;
    for (std::size_t i = 0; i < part.size(); ++i) {
        std::size_t at = offset + i;
        if (at >= mix.size()) {
            if (overflow == Overflow::Drop) return;
            // A remainder rather than one subtraction, since a part may be longer than the mix. In
            // a mix of 10, a part of 4 at offset 8 lands on 8, 9, 0 and 1.
            at %= mix.size();
        }
        mix[at] += part[i] * gain;
    }
}

void Normalize(Signal& signal, double peak) {
    double loudest = 0.0;
    for (double sample : signal)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0.0) return;
    const double scale = peak / loudest;
    for (double& sample : signal)
        sample *= scale;
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t in = std::min(Samples(fadeInSeconds), signal.size());
    const std::size_t out = std::min(Samples(fadeOutSeconds), signal.size());
    for (std::size_t i = 0; i < in; ++i)
        signal[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out; ++i)
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

double Bump(double fraction, double peak) {
    if (fraction <= 0.0 || fraction >= 1.0) return 0.0;
    const double s =
        fraction < peak ? Sin(Pi / 2 * fraction / peak) : Cos(Pi / 2 * (fraction - peak) / (1.0 - peak));
    // Squaring makes the slope zero at both ends; with peak 0.4, fractions 0.2 and 0.7 both give
    // 0.5.
    return s * s;
}

double AttackDecay(double seconds, double attack, double decay) {
    // Lets a caller delay the envelope by subtracting from the time.
    if (seconds < 0.0) return 0.0;
    if (seconds < attack) return seconds / attack;
    return Exp(-(seconds - attack) / decay);
}

}  // namespace SoundSynth
