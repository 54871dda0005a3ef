/*
 * Renders each note into a fresh signal. Oscillators, noise and filters live for one call and are
 * captured by reference, so their state runs on from sample to sample, and fixed seeds make a
 * repeated call give the same note. Struck voices die away by AttackDecay and are then faded to
 * zero. Held voices are shaped by Held and render `release` seconds more than asked, which is
 * where they fall silent.
 */
#include "Instruments.h"

#include "Filter.h"
#include "Noise.h"
#include "Oscillator.h"
#include "SynthMath.h"

namespace SoundSynth {

namespace {
// How long a held note takes to fall silent after its release.
constexpr double release = 0.06;

// Valid only up to seconds + release, after which the level would turn negative. For a note held
// 0.16 s, t = 0.19 is halfway through the release and gives 0.5.
double Held(double t, double seconds, double attack) {
    if (t < attack) return t / attack;
    if (t < seconds) return 1.0;
    return 1.0 - (t - seconds) / release;
}
}  // namespace

Signal Kick() {
    Oscillator body;
    Noise noise(501);
    Filter click;
    Signal out = Render(0.35, [&](double t) {
        const double hz = 45.0 + 85.0 * Exp(-t / 0.03);
        return body.Sine(hz) * AttackDecay(t, 0.001, 0.12) +
               0.3 * click.Band(noise.Next(), 3000.0, 1.0) * AttackDecay(t, 0.0005, 0.004);
    });
    // The envelope is still near 5% at 0.35 s, so ending there without a fade would click.
    FadeEdges(out, 0.0, 0.03);
    return out;
}

Signal Snare() {
    Oscillator tone;
    Noise noise(502);
    Filter band;
    Signal out = Render(0.25, [&](double t) {
        return 0.5 * tone.Sine(190.0) * AttackDecay(t, 0.001, 0.04) +
               1.2 * band.Band(noise.Next(), 1900.0, 0.8) * AttackDecay(t, 0.001, 0.07);
    });
    FadeEdges(out, 0.0, 0.03);
    return out;
}

Signal HiHat() {
    Noise noise(503);
    Filter high;
    Signal out = Render(
        0.06, [&](double t) { return high.High(noise.Next(), 7000.0) * AttackDecay(t, 0.0005, 0.015); });
    FadeEdges(out, 0.0, 0.01);
    return out;
}

Signal Bass(double note, double seconds) {
    const double hz = NoteFrequency(note);
    Oscillator saw;
    Oscillator sub;
    Filter low;
    return Render(seconds + release, [&](double t) {
        const double cutoff = 250.0 + 1400.0 * Exp(-t / 0.05);
        const double tone = low.Low(saw.Saw(hz), cutoff, 1.4) + 0.5 * sub.Sine(hz / 2.0);
        return tone * Held(t, seconds, 0.003);
    });
}

Signal Pluck(double note) {
    const double hz = NoteFrequency(note);
    Oscillator pulse;
    Filter low;
    Signal out = Render(0.22, [&](double t) {
        const double cutoff = 900.0 + 4000.0 * Exp(-t / 0.03);
        return low.Low(pulse.Pulse(hz, 0.3), cutoff) * AttackDecay(t, 0.002, 0.06);
    });
    FadeEdges(out, 0.0, 0.02);
    return out;
}

Signal Lead(double note, double seconds) {
    const double hz = NoteFrequency(note);
    Oscillator left;
    // Starting at another phase keeps the two saws from jumping together when the note begins.
    Oscillator right(0.37);
    Oscillator vibrato;
    Filter low;
    return Render(seconds + release, [&](double t) {
        // No vibrato until 0.15 s, then a ramp to full depth at 0.35 s: t = 0.25 gives 0.002, a
        // bend of 0.2% either way.
        const double depth = t < 0.15 ? 0.0 : 0.004 * (t < 0.35 ? (t - 0.15) / 0.2 : 1.0);
        const double bend = 1.0 + depth * vibrato.Sine(5.5);
        const double tone = left.Saw(hz * bend * 0.997) + right.Saw(hz * bend * 1.003);
        return 0.5 * low.Low(tone, 2600.0, 0.9) * Held(t, seconds, 0.01);
    });
}

// Needs at least one note, since the sum is divided by their count.
Signal Pad(const std::vector<double>& notes, double seconds) {
    std::vector<Oscillator> voices(notes.size());
    return Render(seconds + release, [&](double t) {
        double sum = 0.0;
        for (std::size_t v = 0; v < notes.size(); ++v)
            sum += voices[v].Triangle(NoteFrequency(notes[v]));
        return sum / static_cast<double>(notes.size()) * Held(t, seconds, 0.25);
    });
}

}  // namespace SoundSynth
