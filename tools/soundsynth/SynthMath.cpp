/*
 * Computes sine and exponential from series, using plain arithmetic, floor and ldexp, and derives
 * cosine, powers of two, tanh and note pitches from those two.
 */
#include "SynthMath.h"

#include <cmath>

namespace SoundSynth {

double Sin(double x) {
    double r = x - TwoPi * std::floor(x / TwoPi + 0.5);  // into [-pi, pi]
    if (r > Pi / 2)
        r = Pi - r;
    else if (r < -Pi / 2)
        r = -Pi - r;
    // Taylor series to r^17: on [-pi/2, pi/2] the next term is below 5e-14.
    const double r2 = r * r;
    double sum = 1.0;
    for (int n = 17; n >= 3; n -= 2)
        sum = 1.0 - r2 / (n * (n - 1)) * sum;
    return r * sum;
}

double Cos(double x) {
    return Sin(x + Pi / 2);
}

double Exp(double x) {
    if (x < -700.0) return 0.0;
    // Splits x so that e^x = 2^n * e^r: x = 1 gives n = 1, r = 0.307 and 2 * 1.359.
    const double n = std::floor(x / Ln2 + 0.5);
    const double r = x - n * Ln2;  // |r| <= ln 2 / 2
    double sum = 1.0;
    for (int k = 14; k >= 1; --k)
        sum = 1.0 + r / k * sum;
    return std::ldexp(sum, static_cast<int>(n));
}

double Pow2(double x) {
    return Exp(x * Ln2);
}

double Tanh(double x) {
    // A very large x would overflow Exp and make the quotient NaN; past 20 the result rounds to 1
    // anyway.
    if (x > 20.0) return 1.0;
    if (x < -20.0) return -1.0;
    const double e = Exp(2.0 * x);
    return (e - 1.0) / (e + 1.0);
}

double NoteFrequency(double note) {
    return 440.0 * Pow2((note - 69.0) / 12.0);
}

}  // namespace SoundSynth
