#include <cstdint>
#include <vector>

#include "Effects.h"
#include "Filter.h"
#include "Noise.h"
#include "Oscillator.h"
#include "SynthMath.h"

namespace SoundSynth {

namespace {
// A blade through air: noise in a band that rises in pitch and loudness as the swing passes
// closest and falls after it.
struct SwingShape {
    double seconds;
    std::uint64_t seed;
    double lowHz;     // band centre at the start and the end
    double sweepHz;   // how far the centre rises at the swing's peak
    double peak;      // when the swing passes closest, as a fraction of its length
    double q;         // narrow bands whistle, wide ones rush
    double hiss;      // bright air on top, at the peak
    double loudness;  // peak level
};

Signal Swing(const SwingShape& shape) {
    Noise noise(shape.seed);
    Filter band;
    Filter air;
    Signal out = Render(shape.seconds, [&](double t) {
        const double swell = Bump(t / shape.seconds, shape.peak);
        const double centre = shape.lowHz + shape.sweepHz * swell;
        const double x = noise.Next();
        const double rush = band.Band(x, centre, shape.q);
        const double bright = air.High(x, 2.5 * centre) * shape.hiss;
        return (rush + bright) * swell;
    });
    Normalize(out, shape.loudness);
    return out;
}

struct Partial {
    double hz;
    double level;
    double decay;  // seconds to fall by e
};

// Struck metal: inharmonic partials, each a detuned pair so that it shimmers as it dies away.
Signal Ring(double seconds, double start, const std::vector<Partial>& partials) {
    std::vector<Oscillator> oscillators(2 * partials.size());
    return Render(seconds, [&](double time) {
        const double t = time - start;
        if (t < 0.0) return 0.0;
        double sum = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const Partial& partial = partials[p];
            const double tone =
                oscillators[2 * p].Sine(partial.hz) + oscillators[2 * p + 1].Sine(partial.hz * 1.004);
            sum += 0.5 * tone * partial.level * AttackDecay(t, 0.002, partial.decay);
        }
        return sum;
    });
}
}  // namespace

Signal SwordSwing3_1() {
    return Swing({0.32, 31, 450.0, 3200.0, 0.4, 2.2, 0.25, 0.75});
}

Signal SwordSwing1_2() {
    return Swing({0.22, 12, 900.0, 4200.0, 0.3, 3.0, 0.3, 0.7});
}

Signal SwordSwing1_3() {
    return Swing({0.24, 13, 700.0, 2800.0, 0.45, 4.0, 0.2, 0.7});
}

Signal Whoosh6_1() {
    return Swing({0.18, 61, 250.0, 900.0, 0.5, 1.4, 0.05, 0.45});
}

Signal Ilsum() {
    Signal out(Samples(0.7));
    AddInto(out, Swing({0.14, 7, 1800.0, 5200.0, 0.25, 1.8, 0.5, 0.9}), 0, 1.0, Overflow::Drop);
    const Signal ring = Ring(
        0.7, 0.05, {{2637.0, 0.5, 0.35}, {3951.0, 0.35, 0.22}, {5274.0, 0.25, 0.15}, {7040.0, 0.15, 0.08}});
    AddInto(out, ring, 0, 0.5, Overflow::Drop);
    FadeEdges(out, 0.0, 0.05);
    Normalize(out, 0.85);
    return out;
}

}  // namespace SoundSynth
