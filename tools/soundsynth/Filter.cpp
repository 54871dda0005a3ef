/*
 * Runs one sample through a filter whose two states carry over between calls, so one object serves
 * one input and is called once per sample.
 */
#include "Filter.h"

#include <algorithm>

#include "Signal.h"
#include "SynthMath.h"

namespace SoundSynth {

Filter::Output Filter::Process(double input, double cutoff, double q) {
    // Below half the sample rate the tangent stays finite: 12000 Hz becomes 9922.5.
    const double limited = std::clamp(cutoff, 10.0, 0.45 * SampleRate);
    const double angle = Pi * limited / SampleRate;
    const double g = Sin(angle) / Cos(angle);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _ic2;
    const double v1 = a1 * _ic1 + a2 * v3;
    const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return Output{v2, v1, input - k * v1 - v2};
}

}  // namespace SoundSynth
