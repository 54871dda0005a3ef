#include <cstdint>

#include "Effects.h"
#include "Filter.h"
#include "Noise.h"
#include "Oscillator.h"
#include "SynthMath.h"

namespace SoundSynth {

namespace {
// Sparse clicks at a rate that moves from `startRate` to `endRate` per second: sparks for fire,
// discharges for lightning.
struct CrackleShape {
    double seconds;
    std::uint64_t seed;
    double startRate;
    double endRate;
    double clickDecay;  // seconds for one click to fall by e
    double lowestHz;    // clicks are high-passed here
};

Signal Crackle(const CrackleShape& shape) {
    Noise noise(shape.seed);
    Noise timing(shape.seed + 1000);
    Filter bright;
    const double fall = Exp(-1.0 / (shape.clickDecay * SampleRate));
    double click = 0.0;
    return Render(shape.seconds, [&](double t) {
        const double rate = shape.startRate + (shape.endRate - shape.startRate) * (t / shape.seconds);
        if (timing.Unit() < rate / SampleRate) click = 0.3 + 0.7 * timing.Unit();
        const double sample = bright.High(noise.Next() * click, shape.lowestHz);
        click *= fall;
        return sample;
    });
}

// Noise below `cutoffHz`, leaky-integrated first so that it has the weight of a roar.
Signal Rumble(double seconds, std::uint64_t seed, double cutoffHz) {
    Noise noise(seed);
    Filter low;
    double brown = 0.0;
    Signal out = Render(seconds, [&](double) {
        brown = 0.995 * brown + 0.1 * noise.Next();
        return low.Low(brown, cutoffHz);
    });
    Normalize(out, 1.0);
    return out;
}
}  // namespace

Signal FireSpell01() {
    constexpr double seconds = 2.6;
    Signal out(Samples(seconds));
    // Ignition: a burst whose band opens and closes, with a falling low "whoomph" under it.
    Noise noise(101);
    Filter burst;
    Oscillator whoomph;
    const Signal ignition = Render(0.5, [&](double t) {
        const double open = Bump(t / 0.5, 0.25);
        return 0.8 * burst.Low(noise.Next(), 250.0 + 2200.0 * open, 1.2) * open +
               0.6 * whoomph.Sine(110.0 - 60.0 * t) * AttackDecay(t, 0.02, 0.15);
    });
    AddInto(out, ignition, 0, 1.0, Overflow::Drop);
    // The flames: a flickering roar that lasts the whirlwind, with sparks on top.
    const Signal roar = Rumble(seconds, 102, 420.0);
    const Signal sparks = Crackle({seconds, 103, 45.0, 25.0, 0.004, 1800.0});
    Noise air(104);
    Filter flame;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double body = t < 0.2 ? t / 0.2 : (t < 2.1 ? 1.0 : 1.0 - (t - 2.1) / 0.5);
        const double flicker = 0.75 + 0.15 * Sin(TwoPi * 3.1 * t) + 0.1 * Sin(TwoPi * 7.3 * t + 1.0);
        const double hiss = flame.Band(air.Next(), 600.0 + 400.0 * flicker, 0.8);
        out[i] += body * (0.8 * roar[i] * flicker + 0.3 * hiss * flicker + 0.5 * sparks[i]);
    }
    FadeEdges(out, 0.002, 0.05);
    Normalize(out, 0.95);
    return out;
}

Signal LightningSpell06() {
    constexpr double seconds = 1.2;
    Signal out(Samples(seconds));
    // The zap: a buzzing saw that falls fast, its pitch shaken by noise.
    Noise jitter(201);
    Oscillator saw;
    Filter zapBand;
    const Signal zap = Render(0.4, [&](double t) {
        const double pitch = (120.0 + 1700.0 * Exp(-t / 0.08)) * (1.0 + 0.25 * jitter.Next());
        const double tone = zapBand.Band(saw.Saw(pitch), 2.0 * pitch + 400.0, 1.5);
        return 0.9 * tone * AttackDecay(t, 0.003, 0.1);
    });
    AddInto(out, zap, 0, 1.0, Overflow::Drop);
    // The discharge: a dense crackle thinning out, then a low rumble rolling away.
    const Signal crackle = Crackle({0.95, 202, 420.0, 30.0, 0.0025, 1500.0});
    AddInto(out, crackle, Samples(0.01), 1.1, Overflow::Drop);
    const Signal thunder = Rumble(seconds, 203, 150.0);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += 0.6 * thunder[i] * AttackDecay(TimeOf(i) - 0.08, 0.15, 0.35);
    FadeEdges(out, 0.001, 0.08);
    Normalize(out, 0.95);
    return out;
}

}  // namespace SoundSynth
