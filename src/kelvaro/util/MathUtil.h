#pragma once

#include <cstdint>

#include "engine/MathTypes.h"

// General number helpers. A namespace rather than a class: there is no state, and a namespace lets
// other headers add helpers next to these without touching this one.
namespace Kelvaro::Util::MathUtil {

inline constexpr double PI_HALF = 1.5707963267948966;
inline constexpr double TAU = 6.283185307179586;
inline constexpr double PHI = 1.618033988749895;
inline constexpr double SQRT2 = 1.4142135623730951;

/// A quotient and its remainder, as DivRem returns them.
template <typename T>
struct DivRemResult {
    T quotient;
    T remainder;
    bool operator==(const DivRemResult&) const = default;
};

/// Whether the lowest bit is set (negative odd numbers included).
bool IsOdd(std::int32_t value);
bool IsOdd(std::uint32_t value);
bool IsOdd(std::int64_t value);
bool IsOdd(std::uint64_t value);

/// `value` held to [min, max]; when min > max the result is min.
int Clamp(int value, int min, int max);
std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
double Clamp(double value, double min, double max);

/// `value` held to [0, 1]; NaN stays NaN.
double Clamp01(double value);

/// a + (b - a) * clamp01(t), worked out in double precision and truncated toward zero (NaN t gives a). The
/// difference b - a never wraps; 64-bit ends beyond 2^53 lose the low bits as double does.
int Lerp(int a, int b, float t);
int Lerp(int a, int b, double t);
std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);
std::int64_t Lerp(std::int64_t a, std::int64_t b, double t);
/// a + (b - a) * clamp01(t), not truncated.
double Lerp(double a, double b, double t);

/// t wrapped into [0, length] (t - floor(t / length) * length); length must be above 0 (0 gives NaN).
double Repeat(double t, double length);
/// t bounced between 0 and length: length - |Repeat(t, 2 * length) - length|.
double PingPong(double t, double length);
/// The integer Repeat, or PingPong when `isMirror`; exact for every input, 0 when length <= 0.
int Repeat(int point, int length, bool isMirror);
std::int64_t Repeat(std::int64_t point, std::int64_t length, bool isMirror);

/// Quotient and remainder truncated toward zero. By 0: quotient 0, remainder a. By -1: -a and 0,
/// where -a wraps for the lowest value (INT_MIN / -1 gives INT_MIN) as unchecked arithmetic does.
DivRemResult<std::int32_t> DivRem(std::int32_t a, std::int32_t b);
DivRemResult<std::int64_t> DivRem(std::int64_t a, std::int64_t b);
/// Quotient and remainder; by 0: quotient 0, remainder a.
DivRemResult<std::uint32_t> DivRem(std::uint32_t a, std::uint32_t b);
DivRemResult<std::uint64_t> DivRem(std::uint64_t a, std::uint64_t b);
/// Quotient floor(a / b) and remainder a - quotient * b; by 0 the IEEE results (infinity, NaN).
DivRemResult<float> DivRem(float a, float b);
DivRemResult<double> DivRem(double a, double b);

/// Squared distance between two points.
float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b);

/// The quadratic Bezier point (1 - t)^2 start + 2 (1 - t) t middle + t^2 end; t is not clamped.
Engine::Vector3 Calc_Bezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                            const Engine::Vector3& end, float t);

/// Whether a and b are equal within single-precision noise.
bool Approximately(float a, float b);

/// Where `factor` lies between a and b as a fraction in [0, 1]. When a and b are approximately
/// equal: 0 below a, else 1.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);

/// aValue blended toward bValue by Calc_Percent_Between_A_and_B(a, b, factor).
float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

}  // namespace Kelvaro::Util::MathUtil
