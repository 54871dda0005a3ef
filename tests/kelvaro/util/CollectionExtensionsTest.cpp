/*
 * Feeds text to the parsers for integers, floating point numbers and booleans and checks which
 * value or default comes back. Text that does not parse as a whole gives the caller's default, so
 * the tests pick defaults that differ from the values a wrong reading would give. Most cases sit
 * on either side of a limit: the ends of an integer range, overflow and underflow, or nearly valid
 * spellings.
 */
#include "kelvaro/util/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace CE = Kelvaro::Util::CollectionExtensions;

namespace {

TEST(CollectionExtensionsTest, IntValueReadsOnlyWholeDecimalIntegers) {
    struct Case {
        std::string_view text;
        int expected;  // -1 is the default passed in: the text does not parse
    };
    // Blanks around the number are accepted, blanks inside it are not. The last text starts with a
    // no-break space in UTF-8, which is not trimmed; its literal is split because the 1 would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"42", 42},
        {" \t42\r\n", 42},
        {"+5", 5},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"99999999999999999999999", -1},
        {"", -1},
        {"   ", -1},
        {"-", -1},
        {"+-1", -1},
        {"4 2", -1},
        {"42abc", -1},
        {"1.0", -1},
        {"0x10", -1},
        {"1,000", -1},
        {"\xC2\xA0"
         "1",
         -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CE::IntValue(c.text, -1), c.expected) << '"' << c.text << '"';
    // Without a default argument, failure gives 0.
    EXPECT_EQ(CE::IntValue("junk"), 0);
}

// The default of 1 tells a rejected text from a wrapped one: 256 cut down to a byte would give 0,
// and -1 would give 255.
TEST(CollectionExtensionsTest, EachIntegerKindRejectsTextOutsideItsRange) {
    EXPECT_EQ(CE::SByteValue("-128", 1), -128);
    EXPECT_EQ(CE::SByteValue("128", 1), 1);
    EXPECT_EQ(CE::ShortValue("-32768", 1), -32768);
    EXPECT_EQ(CE::ShortValue("32768", 1), 1);
    EXPECT_EQ(CE::LongValue("-9223372036854775808", 1), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CE::LongValue("9223372036854775808", 1), 1);
    EXPECT_EQ(CE::ByteValue("255", 1), 255);
    EXPECT_EQ(CE::ByteValue("256", 1), 1);
    EXPECT_EQ(CE::ByteValue("-1", 1), 1);
    // A minus sign alone does not rule out an unsigned type: -0 is in range and reads as 0.
    EXPECT_EQ(CE::ByteValue("-0", 1), 0);
    EXPECT_EQ(CE::UShortValue("65535", 1), 65535);
    EXPECT_EQ(CE::UShortValue("65536", 1), 1);
    EXPECT_EQ(CE::UIntValue("4294967295", 1), 4294967295u);
    EXPECT_EQ(CE::UIntValue("-1", 1), 1u);
    EXPECT_EQ(CE::ULongValue("18446744073709551615", 1), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(CE::ULongValue("18446744073709551616", 1), 1u);
}

TEST(CollectionExtensionsTest, FloatValueReadsDecimalAndExponentForms) {
    constexpr float kFails = -99.0f;
    struct Case {
        std::string_view text;
        float expected;
    };
    // Too small and too large are treated differently: 1e-50 rounds to 0 and succeeds, while 1e39
    // exceeds the float range and fails. A zero mantissa stays 0 whatever its exponent, as in
    // 0e99999. A point needs a digit on at least one side, and an exponent needs digits of its
    // own.
    const Case cases[] = {
        {"1.5", 1.5f},       {" -2.25\t", -2.25f}, {".5", 0.5f},      {"5.", 5.0f},
        {"+.5e1", 5.0f},     {"1e3", 1000.0f},     {"1E+3", 1000.0f}, {"-1e-3", -0.001f},
        {"3.4e38", 3.4e38f}, {"1e-50", 0.0f},      {"0e99999", 0.0f}, {"1e39", kFails},
        {"1e99999", kFails}, {"nan", kFails},      {"inf", kFails},   {"Infinity", kFails},
        {"1,5", kFails},     {"1.2.3", kFails},    {".", kFails},     {"e5", kFails},
        {"1e", kFails},      {"1e+", kFails},      {"0x1p3", kFails}, {"", kFails},
        {"1.5f", kFails},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CE::FloatValue(c.text, kFails), c.expected) << '"' << c.text << '"';
}

TEST(CollectionExtensionsTest, DoubleValueKeepsDoublePrecisionAndItsOwnRange) {
    EXPECT_EQ(CE::DoubleValue("0.1"), 0.1);
    EXPECT_EQ(CE::DoubleValue("1e308"), 1e308);
    EXPECT_EQ(CE::DoubleValue("1e309", 7.0), 7.0);
    EXPECT_EQ(CE::DoubleValue("1e-400", 7.0), 0.0);
    // -0.0 compares equal to 0.0, so the sign kept on underflow has to be read from the sign bit.
    EXPECT_TRUE(std::signbit(CE::DoubleValue("-1e-400", 7.0)));
    // The smallest positive double is a subnormal and must not be flushed to 0.
    EXPECT_EQ(CE::DoubleValue("4.9e-324"), 4.9e-324);
}

TEST(CollectionExtensionsTest, BoolValueAcceptsOnlyTheTwoWordsInAnyCase) {
    struct Case {
        std::string_view text;
        bool defaultValue, expected;
    };
    // Accepted words are paired with the opposite default, so the result can only come from the
    // text. Rejected texts must return their default; 1 and 0 have the defaults that a numeric
    // reading would contradict.
    const Case cases[] = {
        {"true", false, true},   {"TRUE", false, true}, {" False\n", true, false}, {"tRuE", false, true},
        {"yes", true, true},     {"1", false, false},   {"0", true, true},         {"", true, true},
        {"truex", false, false}, {"t rue", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CE::BoolValue(c.text, c.defaultValue), c.expected) << '"' << c.text << '"';
}

}  // namespace
