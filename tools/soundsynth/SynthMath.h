#pragma once

namespace SoundSynth {

// The committed sounds must come out byte for byte on every machine, so the synthesis uses no
// libm approximation (whose last bits differ between library versions): only IEEE arithmetic,
// floor, ldexp and sqrt, which are exact everywhere.

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2.0 * Pi;
inline constexpr double Ln2 = 0.69314718055994530942;

/// Sine of `x` radians, to about 1e-13.
double Sin(double x);
double Cos(double x);
/// e^x, to about 1e-15 relative; 0 below -700.
double Exp(double x);
/// 2^x.
double Pow2(double x);
double Tanh(double x);
/// Frequency in Hz of a MIDI note number (69 is A at 440 Hz).
double NoteFrequency(double note);

}  // namespace SoundSynth
