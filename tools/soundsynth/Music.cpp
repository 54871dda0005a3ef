#include "Music.h"

#include <array>
#include <cstddef>
#include <vector>

#include "Instruments.h"
#include "SynthMath.h"

namespace SoundSynth {

namespace {
constexpr int stepsPerBar = 16;  // sixteenth notes
// 2205 samples a step at 150 beats a minute: every note starts on an exact sample.
constexpr std::size_t samplesPerStep = SampleRate * 60 / MusicBeatsPerMinute / 4;
constexpr double secondsPerStep = static_cast<double>(samplesPerStep) / SampleRate;

struct Chord {
    double root;                  // MIDI note of the bass
    std::array<double, 3> tones;  // around the middle of the keyboard
};

// Three four-bar phrases: the theme's chords, again with a turn to E, and a bridge through D minor.
const std::array<Chord, MusicBars> chords{{
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {48, {55, 60, 64}},
    {43, {55, 59, 62}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {48, {55, 60, 64}},
    {40, {56, 59, 64}},
    {38, {57, 62, 65}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {40, {56, 59, 64}},
}};

struct Note {
    int bar;
    int step;
    int length;  // in steps
    double pitch;
};

// The lead enters with the second phrase and carries the third.
const std::vector<Note> melody{
    {4, 0, 4, 76},  {4, 4, 2, 72},   {4, 6, 2, 69},   {4, 8, 3, 76},  {4, 11, 1, 74}, {4, 12, 4, 72},
    {5, 0, 4, 77},  {5, 4, 2, 76},   {5, 6, 2, 72},   {5, 8, 4, 69},  {5, 12, 4, 72}, {6, 0, 4, 79},
    {6, 4, 2, 76},  {6, 6, 2, 72},   {6, 8, 3, 74},   {6, 11, 1, 76}, {6, 12, 4, 79}, {7, 0, 2, 71},
    {7, 2, 2, 76},  {7, 4, 4, 80},   {7, 8, 4, 76},   {7, 12, 2, 74}, {7, 14, 2, 71}, {8, 0, 4, 81},
    {8, 4, 2, 77},  {8, 6, 2, 74},   {8, 8, 2, 81},   {8, 10, 2, 79}, {8, 12, 4, 77}, {9, 0, 4, 76},
    {9, 4, 2, 72},  {9, 6, 2, 76},   {9, 8, 8, 81},   {10, 0, 2, 84}, {10, 2, 2, 81}, {10, 4, 4, 77},
    {10, 8, 2, 79}, {10, 10, 2, 81}, {10, 12, 4, 79}, {11, 0, 4, 80}, {11, 4, 4, 83}, {11, 8, 6, 76},
};

std::size_t At(int bar, int step) {
    return static_cast<std::size_t>(bar * stepsPerBar + step) * samplesPerStep;
}

void Drums(Signal& mix) {
    const Signal kick = Kick();
    const Signal snare = Snare();
    const Signal hat = HiHat();
    for (int bar = 0; bar < MusicBars; ++bar) {
        const bool fill = bar % 4 == 3;
        const bool busy = bar >= 8;  // the bridge drives harder
        for (int step = 0; step < stepsPerBar; ++step) {
            if (step % 4 == 0) AddInto(mix, kick, At(bar, step), 0.9, Overflow::Wrap);
            if (step == 4 || step == 12) AddInto(mix, snare, At(bar, step), 0.5, Overflow::Wrap);
            if (fill && step >= 13)
                AddInto(mix, snare, At(bar, step), 0.2 + 0.1 * (step - 13), Overflow::Wrap);
            if (step % 4 == 2) AddInto(mix, hat, At(bar, step), 0.22, Overflow::Wrap);
            if (busy && step % 2 == 1) AddInto(mix, hat, At(bar, step), 0.1, Overflow::Wrap);
        }
    }
}

void BassLine(Signal& mix) {
    // Eighth notes on the root, jumping the octave and, last, up a fifth.
    constexpr std::array<double, 8> pattern{0, 0, 12, 0, 0, 12, 0, 7};
    for (int bar = 0; bar < MusicBars; ++bar)
        for (std::size_t eighth = 0; eighth < pattern.size(); ++eighth) {
            const Signal note = Bass(chords[bar].root + pattern[eighth], 1.6 * secondsPerStep);
            AddInto(mix, note, At(bar, static_cast<int>(2 * eighth)), 0.45, Overflow::Wrap);
        }
}

void Arpeggio(Signal& mix) {
    // Up and down the chord and its octave, a note every sixteenth.
    constexpr std::array<int, 6> order{0, 1, 2, 3, 2, 1};
    for (int bar = 0; bar < MusicBars; ++bar) {
        const Chord& chord = chords[bar];
        const std::array<double, 4> tones{chord.tones[0], chord.tones[1], chord.tones[2],
                                          chord.tones[0] + 12};
        for (int step = 0; step < stepsPerBar; ++step) {
            const double pitch = tones[order[step % order.size()]] + 12;
            const double accent = step % 4 == 0 ? 1.0 : 0.7;
            AddInto(mix, Pluck(pitch), At(bar, step), 0.16 * accent, Overflow::Wrap);
        }
    }
}

void Melody(Signal& mix) {
    for (const Note& note : melody) {
        const Signal lead = Lead(note.pitch, note.length * secondsPerStep - 0.02);
        AddInto(mix, lead, At(note.bar, note.step), 0.3, Overflow::Wrap);
    }
}

void Pads(Signal& mix) {
    for (int bar = 0; bar < MusicBars; ++bar) {
        const Chord& chord = chords[bar];
        const Signal pad =
            Pad({chord.tones[0], chord.tones[1], chord.tones[2]}, stepsPerBar * secondsPerStep);
        AddInto(mix, pad, At(bar, 0), 0.12, Overflow::Wrap);
    }
}

// A dotted-eighth echo. The loop is run through it twice and the second pass kept, so the echo at
// the start already carries what the end sends into it.
Signal Echo(const Signal& dry) {
    const std::size_t delay = 3 * samplesPerStep;
    Signal line(delay, 0.0);
    Signal wet(dry.size(), 0.0);
    std::size_t cursor = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const double delayed = line[cursor];
            line[cursor] = dry[i] + 0.35 * delayed;
            cursor = (cursor + 1) % delay;
            wet[i] = delayed;
        }
    return wet;
}
}  // namespace

Signal BattleBgm() {
    const std::size_t length = At(MusicBars, 0);
    Signal rhythm(length, 0.0);
    Drums(rhythm);
    BassLine(rhythm);
    Pads(rhythm);
    Signal tunes(length, 0.0);
    Arpeggio(tunes);
    Melody(tunes);
    const Signal echo = Echo(tunes);
    Signal mix(length);
    for (std::size_t i = 0; i < length; ++i)
        mix[i] = Tanh(1.2 * (rhythm[i] + tunes[i] + 0.3 * echo[i]));
    Normalize(mix, 0.9);
    return mix;
}

}  // namespace SoundSynth
