/*
 * Turns a frequency given per sample into a wave, read from one running phase counted in cycles.
 * Each wave call moves that phase on by a sample, so an object should give one wave, once per
 * sample. Saw and Pulse use Blep to round off their jumps.
 */
#include "Oscillator.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"
#include "SynthMath.h"

namespace SoundSynth {

namespace {
// Polynomial band-limited step: the correction near a jump of the naive wave.
double Blep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Oscillator::Sine(double frequency) {
    double step = 0.0;
    return Sin(TwoPi * Advance(frequency, step));
}

double Oscillator::Saw(double frequency) {
    double step = 0.0;
    const double phase = Advance(frequency, step);
    // Blep is -1 right after the wrap and nears 1 right before it, so both sides of the jump meet
    // at 0.
    return 2.0 * phase - 1.0 - Blep(phase, step);
}

double Oscillator::Pulse(double frequency, double width) {
    double step = 0.0;
    const double phase = Advance(frequency, step);
    const double naive = phase < width ? 1.0 : -1.0;
    // The shift brings the falling edge, at `width`, to phase 0, where Blep expects a jump.
    return naive + Blep(phase, step) - Blep(std::fmod(phase + 1.0 - width, 1.0), step);
}

double Oscillator::Triangle(double frequency) {
    double step = 0.0;
    const double phase = Advance(frequency, step);
    return 1.0 - 4.0 * std::abs(phase - 0.5);
}

double Oscillator::Advance(double frequency, double& step) {
    // At most half a cycle, so that Blep's two branches cannot overlap.
    step = std::clamp(frequency / SampleRate, 1e-9, 0.5);
    const double phase = _phase;
    _phase += step;
    _phase -= std::floor(_phase);
    return phase;
}

}  // namespace SoundSynth
