/*
 * Pins down the edge behaviour of the numeric helpers: parity, clamping, division with remainder,
 * wrapping, interpolation, percentages and a quadratic curve. Most tests walk a local table of
 * cases and print the inputs on failure, so a new edge case is usually one more row. Integer and
 * real overloads are tested apart because they follow different rules: integer division truncates
 * and accepts a zero divisor, while real division floors and yields infinity and NaN. No fixture
 * or state is shared, so the tests can run in any order.
 */
#include "kelvaro/util/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace MathUtil = Kelvaro::Util::MathUtil;

namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

TEST(MathUtilTest, IsOddLooksAtTheLowestBitOfEveryKind) {
    // In C++ -3 % 2 is -1, so a parity check that compares the remainder with 1 would miss
    // negative odd numbers.
    EXPECT_TRUE(MathUtil::IsOdd(-3));
    EXPECT_FALSE(MathUtil::IsOdd(kIntMin));
    EXPECT_TRUE(MathUtil::IsOdd(std::numeric_limits<std::uint32_t>::max()));
    EXPECT_TRUE(MathUtil::IsOdd(std::int64_t{-1}));
    EXPECT_FALSE(MathUtil::IsOdd(kLongMin));
    EXPECT_TRUE(MathUtil::IsOdd(std::numeric_limits<std::uint64_t>::max()));
}

TEST(MathUtilTest, ClampKeepsMinWhenTheBoundsAreCrossed) {
    EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathUtil::Clamp(-5, 0, 3), 0);
    // With min 3 above max 0 the minimum wins, whichever side the value lies on. std::clamp leaves
    // crossed bounds undefined, so it is no drop-in replacement.
    EXPECT_EQ(MathUtil::Clamp(5, 3, 0), 3);
    EXPECT_EQ(MathUtil::Clamp(std::int64_t{-1}, std::int64_t{3}, std::int64_t{0}), 3);
    EXPECT_DOUBLE_EQ(MathUtil::Clamp(0.5, 1.0, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(MathUtil::Clamp01(-0.25), 0.0);
    EXPECT_DOUBLE_EQ(MathUtil::Clamp01(1.25), 1.0);
}

TEST(MathUtilTest, SignedDivRemTruncatesAndHandlesZeroAndMinusOne) {
    struct Case {
        std::int32_t a, b, quotient, remainder;
    };
    // The remainder takes the sign of the dividend: -7 = 2 * -3 - 1. A zero divisor gives quotient
    // 0 and hands the dividend back as remainder. Plain kIntMin / -1 overflows, which is undefined
    // in C++, so that row expects the quotient to stay at kIntMin with remainder 0.
    const Case cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {7, 0, 0, 7},
        {-7, 0, 0, -7},
        {7, -1, -7, 0},
        {kIntMax, -1, -kIntMax, 0},
        {kIntMin, -1, kIntMin, 0},
        {kIntMin, 0, 0, kIntMin},
        {kIntMin, 2, kIntMin / 2, 0},
    };
    for (const Case& c : cases) {
        const auto result = MathUtil::DivRem(c.a, c.b);
        EXPECT_EQ(result.quotient, c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(result.remainder, c.remainder) << c.a << " % " << c.b;
    }
    // The extra parentheses around the expected value keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(MathUtil::DivRem(kLongMin, std::int64_t{-1}),
              (MathUtil::DivRemResult<std::int64_t>{kLongMin, 0}));
    EXPECT_EQ(MathUtil::DivRem(kLongMin, std::int64_t{0}),
              (MathUtil::DivRemResult<std::int64_t>{0, kLongMin}));
    EXPECT_EQ(MathUtil::DivRem(std::int64_t{-9}, std::int64_t{4}),
              (MathUtil::DivRemResult<std::int64_t>{-2, -1}));
}

TEST(MathUtilTest, UnsignedDivRemByZeroKeepsTheDividend) {
    EXPECT_EQ(MathUtil::DivRem(7u, 0u), (MathUtil::DivRemResult<std::uint32_t>{0u, 7u}));
    EXPECT_EQ(MathUtil::DivRem(4294967295u, 2u), (MathUtil::DivRemResult<std::uint32_t>{2147483647u, 1u}));
    const std::uint64_t big = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(MathUtil::DivRem(big, std::uint64_t{0}), (MathUtil::DivRemResult<std::uint64_t>{0, big}));
    // The largest 64-bit value, 18446744073709551615, ends in 5, hence the remainder for a divisor
    // of 10.
    EXPECT_EQ(MathUtil::DivRem(big, std::uint64_t{10}), (MathUtil::DivRemResult<std::uint64_t>{big / 10, 5}));
}

TEST(MathUtilTest, RealDivRemFloorsTheQuotient) {
    struct Case {
        double a, b, quotient, remainder;
    };
    // Flooring makes the remainder follow the divisor's sign, unlike the integer overloads: -7 / 2
    // is -3.5, floored to -4, which leaves -7 - 2 * -4 = 1.
    const Case cases[] = {{7, 2, 3, 1}, {-7, 2, -4, 1}, {7, -2, -4, -1}, {-7, -2, 3, -1}, {7.5, 2, 3, 1.5}};
    for (const Case& c : cases) {
        const auto precise = MathUtil::DivRem(c.a, c.b);
        EXPECT_DOUBLE_EQ(precise.quotient, c.quotient) << c.a << " / " << c.b;
        EXPECT_DOUBLE_EQ(precise.remainder, c.remainder) << c.a << " / " << c.b;
        const auto single = MathUtil::DivRem(static_cast<float>(c.a), static_cast<float>(c.b));
        EXPECT_FLOAT_EQ(single.quotient, static_cast<float>(c.quotient));
        EXPECT_FLOAT_EQ(single.remainder, static_cast<float>(c.remainder));
    }
    // Real division by zero is not turned into quotient 0 as it is for integers; the infinity and
    // NaN reach the caller.
    const auto byZero = MathUtil::DivRem(1.0, 0.0);
    EXPECT_TRUE(std::isinf(byZero.quotient));
    EXPECT_TRUE(std::isnan(byZero.remainder));
}

TEST(MathUtilTest, RepeatAndPingPongWrapNegativeTimes) {
    struct Case {
        double t, length, repeat, pingPong;
    };
    // Repeat wraps into the range from 0 up to but not including the length, so -1 over 3 gives 2.
    // PingPong has a period of twice the length and runs back down in the second half: 5 over 3 is
    // 2 past the peak, so 3 - 2 = 1.
    const Case cases[] = {
        {5, 3, 2, 1}, {-1, 3, 2, 1}, {-3, 3, 0, 3}, {3, 3, 0, 3},       {4, 3, 1, 2},
        {6, 3, 0, 0}, {7, 3, 1, 1},  {-4, 3, 2, 2}, {2.5, 1, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MathUtil::Repeat(c.t, c.length), c.repeat) << c.t << " over " << c.length;
        EXPECT_DOUBLE_EQ(MathUtil::PingPong(c.t, c.length), c.pingPong) << c.t << " over " << c.length;
    }
}

TEST(MathUtilTest, IntegerRepeatMatchesTheRealFormulaTruncated) {
    // Compares the integer overload with the real one for 205 small pairs; the bool selects the
    // mirrored form. These values are small enough for double to hold exactly, so a mismatch
    // points at the integer arithmetic.
    for (int length = 1; length <= 5; ++length) {
        for (int point = -20; point <= 20; ++point) {
            EXPECT_EQ(MathUtil::Repeat(point, length, false),
                      static_cast<int>(MathUtil::Repeat(point, static_cast<double>(length))))
                << point << " over " << length;
            EXPECT_EQ(MathUtil::Repeat(point, length, true),
                      static_cast<int>(MathUtil::PingPong(point, static_cast<double>(length))))
                << point << " mirrored over " << length;
        }
    }
}

TEST(MathUtilTest, IntegerRepeatStaysExactAtTheEdgesOfTheRange) {
    // A zero or negative length gives 0 instead of dividing by it.
    EXPECT_EQ(MathUtil::Repeat(7, 0, false), 0);
    EXPECT_EQ(MathUtil::Repeat(7, -3, true), 0);
    // kIntMin is -(length + 1) here. Adding one full period of 2 * length gives length - 1, a sum
    // that does not fit in 32 bits on the way.
    EXPECT_EQ(MathUtil::Repeat(kIntMin, kIntMax, true), kIntMax - 1);
    EXPECT_EQ(MathUtil::Repeat(kLongMin, kLongMax, false), kLongMax - 1);
    // Twice this length is past the 64-bit range; the bounce must still come out exact.
    EXPECT_EQ(MathUtil::Repeat(kLongMax - 1, std::int64_t{1} << 62, true), 2);
    EXPECT_EQ(MathUtil::Repeat(std::int64_t{-1}, std::int64_t{3}, true), 1);
}

TEST(MathUtilTest, IntegerLerpClampsTAndTruncatesTheSumTowardZero) {
    struct Case {
        int a, b;
        double t;
        int expected;
    };
    // The truncation applies to the final sum, not to the step added to a: 10 to 0 at 0.25 is 7.5
    // and gives 7, and -1 to 0 at 0.5 is -0.5 and gives 0. The rows spanning kIntMin to kIntMax
    // have a difference that overflows a 32-bit int.
    const Case cases[] = {
        {0, 10, 0.5, 5},
        {0, 10, 0.99, 9},
        {0, -10, 0.99, -9},
        {-1, 0, 0.5, 0},
        {10, 0, 0.25, 7},
        {0, 10, 1.5, 10},
        {0, 10, -1.0, 0},
        {kIntMin, kIntMax, 1.0, kIntMax},
        {kIntMax, kIntMin, 1.0, kIntMin},
        {kIntMin, kIntMax, 0.5, 0},
        {3, 3, 0.5, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtil::Lerp(c.a, c.b, c.t), c.expected) << c.a << " to " << c.b << " at " << c.t;
        EXPECT_EQ(MathUtil::Lerp(std::int64_t{c.a}, std::int64_t{c.b}, c.t), c.expected);
    }
    // The float weight is widened, not rounded in float: 0.7f is just below 0.7.
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.7f), 6);
    // kLongMax has no exact double and rounds up to 2^63, which is out of range for the type, so
    // the end value must not simply be cast back from a double.
    EXPECT_EQ(MathUtil::Lerp(kLongMin, kLongMax, 1.0), kLongMax);
    EXPECT_EQ(MathUtil::Lerp(kLongMax, kLongMin, 1.0f), kLongMin);
    EXPECT_EQ(MathUtil::Lerp(0, 10, std::nan("")), 0);
    EXPECT_DOUBLE_EQ(MathUtil::Lerp(1.0, 2.0, 0.25), 1.25);
    EXPECT_DOUBLE_EQ(MathUtil::Lerp(1.0, 2.0, 2.0), 2.0);
}

TEST(MathUtilTest, PercentBetweenEndsClampsAndHandlesEqualEnds) {
    struct Case {
        float a, b, factor, expected;
    };
    // Reversed ends still work: (2.5 - 10) / (0 - 10) = 0.75. When the ends count as equal there
    // is nothing to divide by, so a factor below them gives 0 and one at or above them gives 1.
    const Case cases[] = {
        {0, 10, 5, 0.5f},
        {0, 10, -5, 0},
        {0, 10, 15, 1},
        {10, 0, 2.5f, 0.75f},
        {5, 5, 4, 0},
        {5, 5, 5, 1},
        {5, 5, 6, 1},
        {1, 1 + 1e-7f, 0.5f, 0},
        // The tolerance grows with the ends: a difference of 1 at ten million counts as equal.
        {1e7f, 1e7f + 1, 1e7f, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(c.a, c.b, c.factor), c.expected)
            << c.factor << " between " << c.a << " and " << c.b;
    // 2.5 is a quarter of the way from 0 to 10, and a quarter of the way from 100 to 200 is 125.
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 2.5f, 100, 200), 125);
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 20, 100, 200), 200);
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(5, 5, 4, 100, 200), 100);
}

TEST(MathUtilTest, BezierPassesTheEndsAndWeighsTheMiddle) {
    const Engine::Vector3 start{0, 0, 0}, middle{4, 8, 0}, end{8, 0, -4};
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 0), start);
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 1), end);
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 4 + 0.25 * 8 = 4. The curve is
    // pulled toward the middle point without reaching it.
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 0.5f), (Engine::Vector3{4, 4, -1}));
    EXPECT_FLOAT_EQ(MathUtil::SqrDistance({1, 2, 3}, {4, 6, 3}), 25);
}

}  // namespace
