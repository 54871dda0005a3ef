#pragma once

namespace SoundSynth {

/// A phase that runs at a frequency that may change every sample, giving band-limited waves
/// (the steps of saw and square are smoothed so that high notes do not alias).
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : _phase(phase) {}

    double Sine(double frequency);
    double Saw(double frequency);
    /// A pulse that is high for `width` of each period.
    double Pulse(double frequency, double width);
    double Triangle(double frequency);

private:
    /// The phase before this sample, then moves it on; `step` is the phase increment.
    double Advance(double frequency, double& step);

    double _phase;
};

}  // namespace SoundSynth
