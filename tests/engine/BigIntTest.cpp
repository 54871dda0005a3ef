/*
 * Checks a big integer type against hand-worked results, values that GMP parses from decimal text,
 * and strtod as the reference for conversion to double. Most tests walk a table of cases or a
 * shared list of boundary values, and stream the operands into the failure message so that a
 * failing row can be found. Results are compared by value or by decimal text, so parsing, printing
 * and arithmetic check one another. The numbers cluster around 2^53, 2^63 and 2^64, where
 * rounding, range checks or storage change.
 */
#include "engine/BigInt.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::BigInt;

// Goes through GMP's own base 10 parser instead of BigInt::Parse, so an expected value does not
// depend on the parser under test.
BigInt Big(const std::string& text) {
    return BigInt(mpz_class(text, 10));
}

std::string Nines(std::size_t count) {
    return std::string(count, '9');
}

// Values on both sides of every place where the digit count or the limb count changes.
std::vector<BigInt> BoundaryValues() {
    std::vector<BigInt> values{0,
                               1,
                               9,
                               10,
                               999,
                               1000,
                               std::numeric_limits<std::int64_t>::max(),
                               std::numeric_limits<std::uint64_t>::max()};
    // 10^18 fits in int64, 10^19 fits in uint64 alone, and 10^20 needs more than 64 bits. In the
    // same way 10^38 is below 2^128 and 10^39 above it.
    for (const unsigned exponent : {18u, 19u, 20u, 38u, 39u, 100u, 700u, 2100u}) {
        const BigInt power = BigInt::Pow10(exponent);
        // Subtracting 1 drops a digit: 10^18 has 19 digits, while 10^18 - 1 is eighteen nines.
        values.push_back(power - 1);
        values.push_back(power);
        values.push_back(power * 7 + 123);
    }
    // The count is taken before the loop because the loop appends to the same vector; testing
    // against values.size() would never end. Zero is negated too, so it appears twice, which does
    // no harm.
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i)
        values.push_back(-values[i]);
    return values;
}

TEST(BigIntTest, ParseAcceptsOnlyASignAndDigits) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: rejected
    };
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+7", "7"},
        {"007", "7"},
        {"-42", "-42"},
        {"999999999999999999", "999999999999999999"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"+123456789012345678901234567890", "123456789012345678901234567890"},
        {"-000000000000000000000000000001", "-1"},
        {"", nullptr},
        {"+", nullptr},
        {"-", nullptr},
        {" 1", nullptr},
        {"1 ", nullptr},
        {"1 000", nullptr},
        {"--1", nullptr},
        {"+-1", nullptr},
        {"1.0", nullptr},
        {"1e3", nullptr},
        {"0x10", nullptr},
        {"12345678901234567890 ", nullptr},
        {"\xd9\xa1", nullptr},  // a non-ASCII digit
    };
    // Accepted text is compared after printing it again, which shows the normal form: "007"
    // becomes "7" and "-0" loses its sign.
    for (const Case& c : cases) {
        const std::optional<BigInt> parsed = BigInt::Parse(c.text);
        if (c.expected == nullptr) {
            EXPECT_FALSE(parsed.has_value()) << '"' << c.text << '"';
        } else {
            // ASSERT stops the test here, since the next line dereferences the optional.
            ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(parsed->ToString(), c.expected) << '"' << c.text << '"';
        }
    }
}

TEST(BigIntTest, DivisionTruncatesTowardZeroAndRemainderFollowsTheDividend) {
    struct Case {
        BigInt a, b, quotient, remainder;
    };
    // 10^40 + 3 is far beyond 64 bits but still easy to divide by hand: by 10 it gives 10^39,
    // remainder 3.
    const BigInt huge = BigInt::Pow10(40) + 3;
    const Case cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {1, 3, 0, 1},
        {-1, 3, 0, -1},
        {huge, 10, BigInt::Pow10(39), 3},
        {-huge, 10, -BigInt::Pow10(39), -3},
        {-huge, BigInt::Pow10(40), -1, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a / c.b, c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(c.a % c.b, c.remainder) << c.a << " % " << c.b;
        // Ties the two operators together: for -7 and 2, -3 * 2 + -1 is -7 again. Rounding down
        // would need -4 and 1 instead.
        EXPECT_EQ(c.quotient * c.b + c.remainder, c.a);
        // A built-in divisor takes GMP's single-limb path, which must agree.
        if (!c.b.FitsInt64()) continue;
        // Reached only when the divisor fits. ToInt64 would saturate 10^40 to 2^63 - 1 and so
        // divide by another number.
        EXPECT_EQ(c.a / c.b.ToInt64(), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(c.a % c.b.ToInt64(), c.remainder) << c.a << " % " << c.b;
    }
    // The magnitude of this value, 2^63, has no positive int64 counterpart, so an operator that
    // negates a built-in operand in 64 bits would overflow. Each line below puts it on the
    // right-hand side of a different operator.
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(BigInt(min) / min, 1);
    EXPECT_EQ((BigInt(min) * 2) / min, 2);
    EXPECT_EQ(BigInt(5) % min, 5);
    // Both sides are 2^63 + 1.
    EXPECT_EQ(BigInt(1) - min, -(BigInt(min) - 1));
    EXPECT_EQ(BigInt(-3) * min + min, BigInt(min) * -2);
    EXPECT_THROW(BigInt(5) / 0, std::domain_error);
    EXPECT_THROW(BigInt(5) % BigInt(), std::domain_error);
    BigInt value = 5;
    // A failed compound division must leave its target as it was, hence the check for 5
    // afterwards.
    EXPECT_THROW(value /= 0, std::domain_error);
    EXPECT_EQ(value, 5);
}

TEST(BigIntTest, ArithmeticBeyondSixtyFourBits) {
    const BigInt max = std::numeric_limits<std::int64_t>::max();
    BigInt value = max;
    value += 1;
    EXPECT_EQ(value.ToString(), "9223372036854775808");
    // Both operands are the same object, so the product must not be spoilt by writing the result
    // early. 2^63 squared is 2^126.
    value *= value;
    EXPECT_EQ(value.ToString(), "85070591730234615865843651857942052864");
    // The sum is a separate temporary, so this computes v - 2v = -v, which is -2^126.
    value -= value + value;
    EXPECT_EQ(value, -(max + 1) * (max + 1));
    EXPECT_EQ(-BigInt(std::numeric_limits<std::int64_t>::min()), max + 1);
    EXPECT_EQ(BigInt(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(fmt::format("[{}] [{:>5}]", -value, BigInt(42)),
              "[85070591730234615865843651857942052864] [   42]");
}

TEST(BigIntTest, ComparesWithBigIntsAndBuiltInIntegers) {
    // This is 2^63, the first value past the int64 range; its negation is exactly the int64
    // minimum.
    const BigInt above = BigInt(std::numeric_limits<std::int64_t>::max()) + 1;
    EXPECT_GT(above, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(-above, std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(-above - 1, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(5 < BigInt(6));
    // Between built-in types this comparison would be false, because -1 would first be converted
    // to a large unsigned value.
    EXPECT_TRUE(BigInt(-1) < 0u);
    // An unsigned value above the int64 range must not wrap to a negative one.
    EXPECT_TRUE(BigInt(1) < std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(BigInt(std::numeric_limits<std::uint64_t>::max()), above * 2 - 1);
    EXPECT_EQ(BigInt::Pow10(30) <=> BigInt::Pow10(30) + 1, std::strong_ordering::less);
    EXPECT_EQ(BigInt(3) <=> 3, std::strong_ordering::equal);
    EXPECT_EQ(BigInt(-3).Sign(), -1);
    EXPECT_EQ(BigInt().Sign(), 0);
    EXPECT_TRUE(BigInt().IsZero());
    EXPECT_EQ(above.Sign(), 1);
}

TEST(BigIntTest, DigitCountAndLeadingDigitsAgreeWithTheFullText) {
    for (const BigInt& value : BoundaryValues()) {
        std::string text = value.ToString();
        // Digit count and leading digits both ignore the sign, so it is removed before comparing.
        if (text.front() == '-') text.erase(0, 1);
        EXPECT_EQ(value.DigitCount(), text.size()) << text;
        // The largest uint64 has 20 digits, so 19, 20 and 21 ask for just under, exactly and just
        // over that width.
        for (const int count : {1, 3, 19, 20, 21}) {
            // substr stops at the end of the text, so asking for more digits than exist must give
            // them all: 999 with count 19 yields "999".
            EXPECT_EQ(value.LeadingDigits(count), text.substr(0, static_cast<std::size_t>(count)))
                << text << " count " << count;
        }
        EXPECT_EQ(value.LeadingDigits(0), "");
    }
}

TEST(BigIntTest, ToDoubleRoundsToNearestEven) {
    // From 2^53 up, neighbouring doubles are 2 apart, so 2^53 + 1 lies halfway and goes down to
    // 2^53, while 2^53 + 3 goes up to 2^53 + 4.
    const BigInt two53 = std::int64_t{1} << 53;
    // From 2^64 up the gap is 4096. Adding 2048 is therefore a tie that falls back to 2^64, and
    // one more tips it to 2^64 + 4096.
    const BigInt two64 = BigInt(std::numeric_limits<std::uint64_t>::max()) + 1;
    struct Case {
        BigInt value;
        double expected;
    };
    const Case cases[] = {
        {0, 0.0},
        {-12345, -12345.0},
        {two53 + 1, 9007199254740992.0},  // a tie goes to the even neighbour
        {two53 + 3, 9007199254740996.0},
        // Below the 64 kept bits lies a single 1 that turns a tie into a round-up.
        {two64 + 2048 + 1, 18446744073709555712.0},
        {two64 + 2048, 18446744073709551616.0},
        {-(two64 + 2048 + 1), -18446744073709555712.0},
        {BigInt::Pow10(400), std::numeric_limits<double>::infinity()},
        {-BigInt::Pow10(400), -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToDouble(), c.expected) << c.value;
    // strtod rounds correctly, so it is the reference for everything in range.
    for (const BigInt& value : BoundaryValues()) {
        // The largest double is about 1.8e308, so the values built from 10^700 and 10^2100 are
        // left out; the table covers overflow to infinity.
        if (value.DigitCount() > 300) continue;
        EXPECT_EQ(value.ToDouble(), std::strtod(value.ToString().c_str(), nullptr)) << value;
    }
}

TEST(BigIntTest, Int64ConversionSaturates) {
    const BigInt max = std::numeric_limits<std::int64_t>::max();
    const BigInt min = std::numeric_limits<std::int64_t>::min();
    EXPECT_TRUE(max.FitsInt64());
    EXPECT_TRUE(min.FitsInt64());
    EXPECT_FALSE((max + 1).FitsInt64());
    EXPECT_FALSE((min - 1).FitsInt64());
    EXPECT_EQ(max.ToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(min.ToInt64(), std::numeric_limits<std::int64_t>::min());
    // One past the maximum must stay at the maximum, not wrap round to the minimum.
    EXPECT_EQ((max + 1).ToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((min - BigInt::Pow10(50)).ToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(BigInt(-77).ToInt64(), -77);
}

TEST(BigIntTest, PowersOfTenInsideAndBeyondTheCache) {
    EXPECT_EQ(BigInt::Pow10(0), 1);
    EXPECT_EQ(BigInt::Pow10(18), 1000000000000000000);
    // 700 is asked for twice so that a repeated request must give the same digits as the first.
    for (const unsigned exponent : {700u, 700u, 5000u}) {
        const std::string text = BigInt::Pow10(exponent).ToString();
        EXPECT_EQ(text, "1" + std::string(exponent, '0'));
    }
    // Borrowing through every digit of 10^2100 leaves 2100 nines, compared here as numbers and not
    // as text.
    EXPECT_EQ(BigInt::Pow10(2100) - 1, Big(Nines(2100)));
}

}  // namespace
