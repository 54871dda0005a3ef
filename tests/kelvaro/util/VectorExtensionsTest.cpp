/*
 * Checks the component-wise helpers for integer and float vectors against hand-worked literals.
 * The integer cases centre on inputs where plain C++ arithmetic would be undefined or lose data:
 * zero divisors, the lowest int over -1, products and squares too big for their type. The float
 * and interpolation cases pin down the rounding direction and which helpers clamp their parameter.
 * The tests share only the two int limits, so they can run in any order.
 */
#include "kelvaro/util/VectorExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace VE = Kelvaro::Util::VectorExtensions;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(VectorExtensionsTest, IntegerDivisionHandlesZeroAndMinusOnePerComponent) {
    const Vector3Int a{7, -7, kIntMin};
    const Vector3Int b{2, 0, -1};
    // Dividing by 0 gives 0. The lowest int over -1 would be 2^31, which does not fit, so it stays
    // the lowest int.
    EXPECT_EQ(VE::Divide(a, b), (Vector3Int{3, 0, kIntMin}));
    EXPECT_EQ(VE::Remainder(a, b), (Vector3Int{1, 0, 0}));
    const auto parts = VE::DivRem(a, b);
    EXPECT_EQ(parts.quotient, (Vector3Int{3, 0, kIntMin}));
    // DivRem keeps a == quotient * b + remainder, so a zero divisor leaves the dividend as remainder.
    EXPECT_EQ(parts.remainder, (Vector3Int{1, -7, 0}));
    // Truncation, not floor: -7 / 2 = -3.5 gives -3, and 9 / -4 = -2.25 gives -2.
    EXPECT_EQ(VE::Divide(Vector2Int{-7, 9}, Vector2Int{2, -4}), (Vector2Int{-3, -2}));
}

TEST(VectorExtensionsTest, FloatRemainderTruncatesWhileDivRemFloors) {
    const Vector2 a{-7.0f, 7.5f};
    const Vector2 b{2.0f, -2.0f};
    // Quotients -3.5 and -3.75 both truncate to -3, so -7 + 6 = -1 and 7.5 - 6 = 1.5; the
    // remainder has the dividend's sign.
    EXPECT_EQ(VE::Remainder(a, b), (Vector2{-1.0f, 1.5f}));
    const auto parts = VE::DivRem(a, b);
    // Here both quotients floor to -4, so -7 + 8 = 1 and 7.5 - 8 = -0.5; the remainder has the
    // divisor's sign.
    EXPECT_EQ(parts.quotient, (Vector2{-4.0f, -4.0f}));
    EXPECT_EQ(parts.remainder, (Vector2{1.0f, -0.5f}));
    EXPECT_EQ(VE::Divide(Vector4{1, 2, 3, 4}, Vector4{2, 4, 6, 8}), Vector4(0.5f));
}

TEST(VectorExtensionsTest, IntegerProductsAndSquaredDistancesNeverOverflow) {
    // The product wraps: 2 * (2^31 - 1) = 2^32 - 2, whose low 32 bits read as -2.
    EXPECT_EQ(VE::Multiply(Vector2Int{kIntMax, -3}, Vector2Int{2, 4}), (Vector2Int{-2, -12}));
    EXPECT_EQ(VE::SqrDistance(Vector2Int{0, 0}, Vector2Int{3, -4}), 25);
    // The gap is 2^32 - 1 and its square exceeds 64 signed bits, so the result stops at the
    // maximum instead of wrapping.
    EXPECT_EQ(VE::SqrDistance(Vector2Int{kIntMin, 0}, Vector2Int{kIntMax, 0}),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(VE::SqrDistance(Vector3Int{kIntMin, 0, 0}, Vector3Int{0, 0, 0}), std::int64_t{1} << 62);
    // Each square fits; their sum, 2^63, does not.
    EXPECT_EQ(VE::SqrDistance(Vector3Int{kIntMin, 0, 0}, Vector3Int{0, kIntMin, 0}),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_FLOAT_EQ(VE::SqrDistance(Vector3{1, 2, 3}, Vector3{4, 6, 3}), 25.0f);
}

TEST(VectorExtensionsTest, IntegerBezierAndLerpTruncateTowardZero) {
    const Vector2Int start{0, 0}, middle{10, -10}, end{1, 5};
    // x = 5 + 0.25 and y = -5 + 1.25 at t = 0.5.
    EXPECT_EQ(VE::CalcBezier(start, middle, end, 0.5f), (Vector2Int{5, -3}));
    EXPECT_EQ(VE::CalcBezier(start, middle, end, 1.0f), end);
    // t = -1 weighs the start by 4: far past the int range, so the result saturates.
    EXPECT_EQ(VE::CalcBezier(Vector2Int{kIntMax, kIntMin}, Vector2Int{0, 0}, Vector2Int{0, 0}, -1.0f),
              (Vector2Int{kIntMax, kIntMin}));
    EXPECT_EQ(VE::CalcBezier(Vector4(0), Vector4(8), Vector4(16), 0.5f), Vector4(8));
    EXPECT_EQ(VE::Lerp(Vector2Int{0, 0}, Vector2Int{9, -9}, 0.5f), (Vector2Int{4, -4}));
    // Lerp holds t within 0 to 1, so 2 lands on the end and -1 below on the start; CalcBezier
    // above accepts t = -1 as it is.
    EXPECT_EQ(VE::Lerp(Vector3Int{0, 0, 0}, Vector3Int{9, -9, 1}, 2.0f), (Vector3Int{9, -9, 1}));
    EXPECT_EQ(VE::Lerp(Vector3{0, 0, 0}, Vector3{2, -2, 4}, -1.0f), Vector3(0));
    EXPECT_EQ(VE::Lerp(Vector3{0, 0, 0}, Vector3{2, -2, 4}, 0.25f), (Vector3{0.5f, -0.5f, 1.0f}));
}

TEST(VectorExtensionsTest, ClampWorksComponentByComponent) {
    EXPECT_EQ(VE::Clamp(Vector3Int{-5, 5, 50}, Vector3Int{0, 0, 0}, Vector3Int{10, 3, 10}),
              (Vector3Int{0, 3, 10}));
    // In x the bounds are crossed (low 1, high 0). The low bound wins, so swapping the order of
    // the comparisons would change this result.
    EXPECT_EQ(VE::Clamp(Vector2{0.5f, 0.5f}, Vector2{1, 0}, Vector2{0, 1}), (Vector2{1.0f, 0.5f}));
    EXPECT_EQ(VE::Clamp01(Vector4{-1, 0.25f, 2, 1}), (Vector4{0, 0.25f, 1, 1}));
    EXPECT_EQ(VE::Clamp01(Vector2Int{-3, 3}), (Vector2Int{0, 1}));
}

}  // namespace
