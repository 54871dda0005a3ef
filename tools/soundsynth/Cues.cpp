#include <array>
#include <cstdint>

#include "Effects.h"
#include "Filter.h"
#include "Noise.h"
#include "Oscillator.h"
#include "SynthMath.h"

namespace SoundSynth {

namespace {
// A chiming note: a narrow pulse and its octave sine, struck and left to ring.
Signal Chime(double hz, double seconds, double decay) {
    Oscillator pulse;
    Oscillator octave;
    Filter soften;
    Signal out = Render(seconds, [&](double t) {
        const double tone = 0.6 * pulse.Pulse(hz, 0.25) + 0.4 * octave.Sine(2.0 * hz);
        return soften.Low(tone, 5000.0) * AttackDecay(t, 0.003, decay);
    });
    FadeEdges(out, 0.0, 0.02);
    return out;
}

// A short metal click: a band of noise and two partials that die in tens of milliseconds.
Signal Click(std::uint64_t seed, double hz) {
    Noise noise(seed);
    Filter band;
    Oscillator low;
    Oscillator high;
    return Render(0.09, [&](double t) {
        const double snap = band.Band(noise.Next(), hz * 1.6, 6.0) * AttackDecay(t, 0.0005, 0.006);
        const double ring = (0.6 * low.Sine(hz) + 0.4 * high.Sine(hz * 1.5)) * AttackDecay(t, 0.001, 0.025);
        return 3.0 * snap + 0.5 * ring;
    });
}
}  // namespace

Signal TicketGet() {
    Signal out(Samples(0.8));
    // C, E, G and the C above, two octaves over middle C.
    constexpr std::array<double, 4> notes{84.0, 88.0, 91.0, 96.0};
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const bool last = n + 1 == notes.size();
        const Signal note = Chime(NoteFrequency(notes[n]), last ? 0.62 : 0.3, last ? 0.22 : 0.07);
        AddInto(out, note, Samples(0.06 * static_cast<double>(n)), last ? 1.0 : 0.8, Overflow::Drop);
    }
    FadeEdges(out, 0.0, 0.05);
    Normalize(out, 0.7);
    return out;
}

Signal ChangeWeapon() {
    Signal out(Samples(0.4));
    AddInto(out, Click(301, 2200.0), 0, 1.0, Overflow::Drop);
    AddInto(out, Click(302, 2600.0), Samples(0.09), 0.8, Overflow::Drop);
    // The new weapon ready: a tone gliding up an octave.
    Oscillator glide;
    const std::size_t start = Samples(0.12);
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = TimeOf(i - start);
        const double hz = 600.0 * Pow2(t / 0.15 < 1.0 ? t / 0.15 : 1.0);
        out[i] += 0.35 * glide.Triangle(hz) * AttackDecay(t, 0.01, 0.07);
    }
    FadeEdges(out, 0.0, 0.03);
    Normalize(out, 0.7);
    return out;
}

Signal HitFinal() {
    Noise noise(401);
    Oscillator thump;
    Filter crack;
    Filter body;
    Filter tail;
    Signal out = Render(1.1, [&](double t) {
        const double x = noise.Next();
        // A deep drum whose pitch drops as the blow lands, driven into soft saturation.
        const double drop = 42.0 + 118.0 * Exp(-t / 0.06);
        const double boom = Tanh(2.0 * thump.Sine(drop)) * AttackDecay(t, 0.002, 0.35);
        const double snap = crack.High(x, 1200.0) * AttackDecay(t, 0.0008, 0.03);
        const double thud = body.Band(x, 400.0, 1.0) * AttackDecay(t, 0.002, 0.15);
        const double roll = tail.Low(x, 120.0) * AttackDecay(t, 0.03, 0.45);
        return 0.9 * boom + 0.6 * snap + 0.5 * thud + 2.0 * roll;
    });
    FadeEdges(out, 0.0, 0.1);
    Normalize(out, 0.95);
    return out;
}

}  // namespace SoundSynth
