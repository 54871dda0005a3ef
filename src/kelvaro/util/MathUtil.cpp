/*
 * Supplies the clamping, interpolation, wrapping, division and comparison helpers, all free of
 * state and callable in any order. The integer overloads of a family forward to one template in
 * the unnamed namespace, so the 32-bit and 64-bit versions share the same edge cases. Clamp01 sits
 * under the interpolation and percentage functions and passes NaN on, which is why the integer
 * path tests for NaN before it casts.
 */
#include "kelvaro/util/MathUtil.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Kelvaro::Util::MathUtil {

namespace {

// The lower bound is checked last so that crossed bounds give min, never a value outside both.
template <typename T>
T ClampBetween(T value, T min, T max) {
    // NaN fails both comparisons and comes out unchanged. Crossed bounds such as Clamp(5, 10, 0)
    // go to 0 here and then to 10 on the next line.
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

// The double `value` lies between the ends a and b; a cast of a double at or past 2^63 is undefined,
// so rounding that lands on the edge falls back to the nearer end.
template <typename T>
T TruncateBetween(double value, T a, T b) {
    // Interpolation may run downward, so the ends are put in order before they serve as limits.
    const T low = a < b ? a : b;
    const T high = a < b ? b : a;
    const double truncated = std::trunc(value);
    // Written as a negated comparison so that NaN also returns here and never reaches the cast.
    if (!(truncated > static_cast<double>(low))) return low;
    // The highest 64-bit value becomes 2^63 as a double, so a result of 2^63 stops here and gives
    // the exact integer end.
    if (!(truncated < static_cast<double>(high))) return high;
    return static_cast<T>(truncated);
}

template <typename T>
T LerpTruncated(T a, T b, double t) {
    const double weight = Clamp01(t);
    if (std::isnan(weight)) return a;
    const double from = static_cast<double>(a);
    // Subtracting as doubles keeps ends of opposite sign from overflowing. From 10 to 0 at 0.25
    // the sum is 7.5, which truncates to 7.
    return TruncateBetween(from + (static_cast<double>(b) - from) * weight, a, b);
}

// Works on the exact integers, so that no length loses bits to a double. The floored quotient's
// parity tells the rising legs of the bounce from the falling ones.
template <typename T>
T RepeatInteger(T point, T length, bool isMirror) {
    // Also keeps the division below away from a zero length.
    if (length <= 0) return 0;
    T quotient = point / length;
    T remainder = point % length;
    // C++ division truncates toward zero, so a negative point needs this step to the floored pair.
    // Point -1 with length 5 starts as quotient 0, remainder -1 and becomes quotient -1, remainder
    // 4.
    if (remainder < 0) {
        remainder += length;
        --quotient;
    }
    if (!isMirror) return remainder;
    // With length 5, point 7 has quotient 1 and remainder 2, a falling leg, and gives 3; point -1
    // gives 5 - 4 = 1.
    return quotient % 2 == 0 ? remainder : static_cast<T>(length - remainder);
}

template <typename T>
DivRemResult<T> DivRemSigned(T a, T b) {
    using Unsigned = std::make_unsigned_t<T>;
    // Integer division by zero is undefined; this pair still satisfies a = quotient * b +
    // remainder.
    if (b == 0) return {0, a};
    // The negation goes through the unsigned type so that the lowest value wraps to itself.
    if (b == -1) return {static_cast<T>(Unsigned{0} - static_cast<Unsigned>(a)), 0};
    return {static_cast<T>(a / b), static_cast<T>(a % b)};
}

template <typename T>
DivRemResult<T> DivRemUnsigned(T a, T b) {
    if (b == 0) return {0, a};
    return {static_cast<T>(a / b), static_cast<T>(a % b)};
}

template <typename T>
DivRemResult<T> DivRemFloored(T a, T b) {
    // Flooring gives the remainder the sign of b, unlike the integer versions: -7 by 2 is -4 and 1
    // here, but -3 and -1 there.
    const T quotient = std::floor(a / b);
    return {quotient, a - quotient * b};
}

}  // namespace

bool IsOdd(std::int32_t value) {
    // The bit test holds for negatives too, where value % 2 would be -1 rather than 1.
    return (value & 1) != 0;
}
bool IsOdd(std::uint32_t value) {
    return (value & 1u) != 0;
}
bool IsOdd(std::int64_t value) {
    return (value & 1) != 0;
}
bool IsOdd(std::uint64_t value) {
    return (value & 1u) != 0;
}

int Clamp(int value, int min, int max) {
    return ClampBetween(value, min, max);
}
std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    return ClampBetween(value, min, max);
}
double Clamp(double value, double min, double max) {
    return ClampBetween(value, min, max);
}

double Clamp01(double value) {
    return ClampBetween(value, 0.0, 1.0);
}

int Lerp(int a, int b, float t) {
    return LerpTruncated(a, b, t);
}
int Lerp(int a, int b, double t) {
    return LerpTruncated(a, b, t);
}
std::int64_t Lerp(std::int64_t a, std::int64_t b, float t) {
    return LerpTruncated(a, b, t);
}
std::int64_t Lerp(std::int64_t a, std::int64_t b, double t) {
    return LerpTruncated(a, b, t);
}
double Lerp(double a, double b, double t) {
    // NaN t carries through to the result here, while the integer overloads return a.
    return a + (b - a) * Clamp01(t);
}

double Repeat(double t, double length) {
    // The floor makes negative t wrap upward: t = -1 with length 5 gives -1 + 5 = 4. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

double PingPong(double t, double length) {
    // For t = 7 and length 5, Repeat over 10 gives 7, its distance from 5 is 2, and the result is
    // 3.
    return length - std::abs(Repeat(t, length * 2.0) - length);
}

int Repeat(int point, int length, bool isMirror) {
    return RepeatInteger(point, length, isMirror);
}
std::int64_t Repeat(std::int64_t point, std::int64_t length, bool isMirror) {
    return RepeatInteger(point, length, isMirror);
}

DivRemResult<std::int32_t> DivRem(std::int32_t a, std::int32_t b) {
    return DivRemSigned(a, b);
}
DivRemResult<std::int64_t> DivRem(std::int64_t a, std::int64_t b) {
    return DivRemSigned(a, b);
}
DivRemResult<std::uint32_t> DivRem(std::uint32_t a, std::uint32_t b) {
    return DivRemUnsigned(a, b);
}
DivRemResult<std::uint64_t> DivRem(std::uint64_t a, std::uint64_t b) {
    return DivRemUnsigned(a, b);
}
DivRemResult<float> DivRem(float a, float b) {
    return DivRemFloored(a, b);
}
DivRemResult<double> DivRem(double a, double b) {
    return DivRemFloored(a, b);
}

// No square root is taken, so compare the result with a squared range: offsets of 3 and 4 on two
// axes give 25.
float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

Engine::Vector3 Calc_Bezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                            const Engine::Vector3& end, float t) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is
    // pulled toward middle without having to touch it.
    const float u = 1.0f - t;
    return u * u * start + 2.0f * u * t * middle + t * t * end;
}

bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, and the FLT_EPSILON
    // term keeps it from shrinking to nothing near zero. A NaN argument compares false.
    return std::fabs(b - a) < std::fmax(1e-6f * scale, FLT_EPSILON * 8.0f);
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Keeps the division below away from a vanishing b - a by turning the range into a step at a.
    if (Approximately(a, b)) return factor < a ? 0.0f : 1.0f;
    // A reversed range works because both signs flip: a = 10, b = 0, factor = 2.5 gives -7.5 / -10
    // = 0.75.
    return static_cast<float>(Clamp01((factor - a) / (b - a)));
}

float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

}  // namespace Kelvaro::Util::MathUtil
