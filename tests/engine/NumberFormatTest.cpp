/*
 * Checks the text that Format builds from a pattern and one argument, which may be an integer,
 * float, double, string or BigInt. The tests are tables: a loop formats the rows one by one and
 * compares the result with the expected text, so a new rule usually means one more row. Patterns
 * that cannot be parsed have their own test, because they must also leave one logged error.
 */
#include "engine/NumberFormat.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using Engine::BigInt;
using Engine::NumberFormat::Argument;
using Engine::NumberFormat::Format;
using Engine::NumberFormat::PlainText;

struct Case {
    const char* pattern;
    Argument value;
    const char* expected;
};

// Labels a failed row. The value goes through PlainText and not through the row's own pattern, so
// the label stays readable when that pattern is what fails.
std::string Describe(const Case& c) {
    return std::string(c.pattern) + " with " + PlainText(c.value);
}

// The shortest digits depend on the argument's own type. 0.1f + 0.2f is the float nearest 0.3 and
// prints "0.3", while the double sum needs 17 digits to read back unchanged. 123456789.0f is
// stored as 123456792, and "123456790" is enough to find that float again. Large and small
// magnitudes switch to an exponent of at least two digits, and negative zero loses its sign.
TEST(NumberFormatTest, PlainTextIsTheShortestRoundTripText) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.5f, "1.5"},
        {"{0}", 2.0f, "2"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 0.1f + 0.2f, "0.3"},
        {"{0}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0}", 16777216.0f, "16777216"},
        {"{0}", 123456789.0f, "123456790"},
        {"{0}", 1e10f, "1E+10"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 1.5e300, "1.5E+300"},
        {"{0}", 0.0001f, "0.0001"},
        {"{0}", 0.00001f, "1E-05"},
        {"{0}", -2.5e-7, "-2.5E-07"},
        {"{0}", -0.0f, "0"},
        {"{0}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {"{0}", -infinity, "-Infinity"},
        {"{0}", std::string("abc"), "abc"},
        {"{0}", BigInt::Pow10(30), "1000000000000000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, c.value), c.expected) << Describe(c);
}

TEST(NumberFormatTest, FixedAndCustomFormatsRoundHalfAwayFromZero) {
    const Case cases[] = {
        {"{0:0}", 2.5f, "3"},
        {"{0:0}", -2.5f, "-3"},
        {"{0:0}", 0.4f, "0"},
        {"{0:0}", -0.4f, "0"},  // no "-0"
        {"{0:0}", 999, "999"},
        {"{0:0.00}", 1.235f, "1.24"},  // the float reads 1.235, though it lies below it
        {"{0:0.00}", 1.005, "1.01"},
        {"{0:0.00}", 9.999f, "10.00"},
        {"{0:0.00}", -0.005f, "-0.01"},
        {"{0:0.00}", 0.001f, "0.00"},
        {"{0:0.00}", 5, "5.00"},
        {"{0:0.0}", 99.999f, "100.0"},
        {"{0:0.0}", 12.345f, "12.3"},
        {"{0:0.0}", 0.05f, "0.1"},
        {"{0:00}", 5, "05"},
        {"{0:0}", 1e20, "100000000000000000000"},
        {"{0:0.00}", 1.5e-10, "0.00"},
        {"{0:f1}", 12.25f, "12.3"},
        {"{0:f1}", 3, "3.0"},
        {"{0:f2}", 1.5f, "1.50"},
        {"{0:F2}", -1.5, "-1.50"},
        {"{0:f}", 2.0f, "2.00"},
        {"{0:f0}", 2.5, "3"},
        {"{0:f2}", BigInt::Pow10(20), "100000000000000000000.00"},
        {"{0:0.00}", std::string("abc"), "abc"},
        {"{0:f1}", std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, c.value), c.expected) << Describe(c);
}

// Rounding comes before grouping: 999999.5 first becomes 1000000, and its new digit then gets a
// separator. The zeros of a pattern set the least number of digits, and padding is grouped too, so
// 5 under "0,000" reads "0,005".
TEST(NumberFormatTest, GroupsThousands) {
    const Case cases[] = {
        {"{0:#,###0}", 0, "0"},
        {"{0:#,###0}", 999, "999"},
        {"{0:#,###0}", 1000, "1,000"},
        {"{0:#,###0}", 1234567, "1,234,567"},
        {"{0:#,###0}", -1234.5f, "-1,235"},
        {"{0:#,###0}", 999999.5, "1,000,000"},
        {"{0:#,###0}", std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {"{0:#,###0}", BigInt::Pow10(12), "1,000,000,000,000"},
        {"{0:#,##0.0}", 1234.56, "1,234.6"},
        {"{0:0,000}", 5, "0,005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, c.value), c.expected) << Describe(c);
}

// Doubled braces stand for literal ones, and one value may fill several placeholders. A pattern
// without a placeholder, even an empty one, is valid and must log nothing.
TEST(NumberFormatTest, KeepsLiteralTextAroundPlaceholders) {
    TestSupport::LogCapture log;
    const Case cases[] = {
        {"{0:0.00}K", 1.234f, "1.23K"},          {"{0:f1}%", 12.5f, "12.5%"},
        {"x{0}y{0:0.0}z", 5, "x5y5.0z"},         {"{{0}} = {0}", 7, "{0} = 7"},
        {"no placeholder", 7, "no placeholder"}, {"", 7, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, c.value), c.expected) << Describe(c);
    EXPECT_TRUE(log.Errors().empty());
}

// An unsupported format inside a well-formed placeholder costs only the format, so "{0:x4}K" keeps
// its "K". When the braces themselves do not match, as in "a}b", the literal text is dropped too
// and the plain value is all that remains.
TEST(NumberFormatTest, UnsupportedPatternsLogAndFallBackToThePlainText) {
    TestSupport::LogCapture log;
    const Case cases[] = {
        {"{0:x4}K", 1.5f, "1.5K"}, {"{1}", 1.5f, "1.5"},          {"{0,5}", 1.5f, "1.5"},
        {"{0:0.}", 1.5f, "1.5"},   {"{0:0.0#}", 1.5f, "1.5"},     {"{0:#}", 1.5f, "1.5"},
        {"{0:0,}", 1.5f, "1.5"},   {"{0:0#}", 1.5f, "1.5"},       {"{0:f123}", 1.5f, "1.5"},
        {"{0:E2}", 1.5f, "1.5"},   {"{0:0.00}K {0", 1.5f, "1.5"}, {"a}b", 1.5f, "1.5"},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the count of one below belongs to this pattern alone.
        log.Clear();
        EXPECT_EQ(Format(c.pattern, c.value), c.expected) << Describe(c);
        // This must be an ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(log.Errors().size(), 1u) << c.pattern;
        EXPECT_NE(log.Errors().front().find(c.pattern), std::string::npos) << log.Errors().front();
    }
}

}  // namespace
