#pragma once

namespace SoundSynth {

/// A state-variable filter (trapezoidal form) whose cut-off may move every sample without
/// clicks; it gives the low-, band- and high-pass outputs of one input at once.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    /// Filters one sample at `cutoff` Hz (kept inside the audible band) with resonance `q`.
    Output Process(double input, double cutoff, double q);
    double Low(double input, double cutoff, double q = 0.707) { return Process(input, cutoff, q).low; }
    double Band(double input, double cutoff, double q) { return Process(input, cutoff, q).band; }
    double High(double input, double cutoff, double q = 0.707) { return Process(input, cutoff, q).high; }

private:
    double _ic1 = 0.0;
    double _ic2 = 0.0;
};

}  // namespace SoundSynth
