/*
 * Checks the number and text helpers with tables of inputs and exact results. Much of it concerns
 * very large BigInt values: reading and writing them with letter units, scaling them by a float
 * and comparing them as a ratio. The rest covers count formats, typed formats, null texts, hex
 * colours and random rate checks. Where bad input is expected, the log is examined as well,
 * because those helpers return a fallback value and report the problem there.
 */
#include "dunvarra/TorvinExtension_Numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/Random.h"
#include "support/LogCapture.h"

namespace {

using Dunvarra::TextFormatType;
using Engine::BigInt;
using namespace Dunvarra::TorvinExtension;

// Builds head times ten to the given power, for values too large to write as an integer literal.
BigInt Scaled(std::int64_t head, unsigned exponent) {
    return head * BigInt::Pow10(exponent);
}

TEST(TorvinExtensionNumbersTest, DigitUnitsRunFromAToZZ) {
    const std::vector<std::string>& units = DigitUnits();
    ASSERT_EQ(units.size(), 702u);
    const std::pair<int, const char*> named[] = {{0, "A"},   {25, "Z"},   {26, "AA"},  {51, "AZ"},
                                                 {52, "BA"}, {701, "ZZ"}, {702, "??"}, {-1, ""}};
    for (const auto& [index, name] : named)
        EXPECT_EQ(GetDigitUnit(index), name) << index;
}

TEST(TorvinExtensionNumbersTest, ToBigIntReadsPlainAndUnitTexts) {
    TestSupport::LogCapture log;
    struct Case {
        const char* text;
        BigInt expected;
    };
    // A unit is a power of ten. The last letter counts 3 per step (A is 3, Z is 78), the one
    // before it 78 per step, and a third 3 per step again, so BC is 9 + 156 = 165. Fraction digits
    // lower the power: 1.25B is 125 times ten to the 6 - 2, or 1250000.
    const Case cases[] = {
        {"", 0},
        {"999", 999},
        {"-1500", -1500},
        {"+42", 42},
        {"123456789012345678901234567890", Scaled(123456789012345, 15) + 678901234567890},
        {"1A", 1000},
        {"3A", 3000},
        {"0.5A", 500},
        {"2.5A", 2500},
        {"-2.5A", -2500},
        {"+2.5A", 2500},
        {"1.25B", 1250000},
        {"12C", Scaled(12, 9)},
        {"1Z", Scaled(1, 78)},
        {"1AA", Scaled(1, 81)},
        {"7.5AZ", Scaled(75, 155)},
        {"1ZZ", Scaled(1, 2106)},
        {"12BC", Scaled(12, 3 * 3 + 78 * 2)},
        {"1ABC", Scaled(1, 3 * 3 + 78 * 2 + 3 * 1)},
        // More fraction digits than the unit's exponent: the digits stay unscaled.
        {"1.234A", 1234},
        {"1.2345A", 12345},
        {"0.0001A", 1},
        {"5.A", 5000},
        {".5A", 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToBigInt(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(log.Errors().empty());
}

TEST(TorvinExtensionNumbersTest, ToBigIntOfAnInvalidTextLogsAndGivesZero) {
    TestSupport::LogCapture log;
    // Among the refused forms are a fraction without a unit, lower-case or missing parts, inner
    // and outer spaces, a second sign or point, and digits after the unit.
    const char* texts[] = {"1.5", "abc",    "1a",    "A",   "-A",  ".A",    "1 A", " 12",
                           "12 ", "1.2.3A", "1.-5A", "--1", "1e5", "1,000", "1A5", "\xea\xb0\x80"};
    for (const char* text : texts) {
        log.Clear();
        EXPECT_EQ(ToBigInt(text), 0) << '"' << text << '"';
        ASSERT_EQ(log.Errors().size(), 1u) << '"' << text << '"';
        // The message must quote the rejected text, so the log shows which input failed.
        EXPECT_NE(log.Errors().front().find(std::string("\"") + text + "\""), std::string::npos)
            << log.Errors().front();
    }
}

TEST(TorvinExtensionNumbersTest, ToBigIntRefusesUnitsLongerThanItReads) {
    TestSupport::LogCapture log;
    // Three letters are still read: ZZZ adds 78 + 2028 + 78, a power of 2184.
    EXPECT_EQ(ToBigInt("2ZZZ"), Scaled(2, 3 * 26 + 78 * 26 + 3 * 26));
    for (const std::string& text : {std::string("2ABCD"), "1" + std::string(1000000, 'A')}) {
        log.Clear();
        EXPECT_EQ(ToBigInt(text), 0);
        ASSERT_EQ(log.Errors().size(), 1u);
        // The message has to stay short even for a million letters, so it cannot repeat the whole
        // text.
        EXPECT_LT(log.Errors().front().size(), 120u);
        // Both texts start with a single digit, so the letter count is the size minus one; for
        // 2ABCD that is 4.
        EXPECT_NE(
            log.Errors().front().find(fmt::format("carries {} unit letters; at most 3", text.size() - 1)),
            std::string::npos)
            << log.Errors().front();
    }
}

TEST(TorvinExtensionNumbersTest, EstimateMultiplyKeepsFourDecimalPlaces) {
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        BigInt value;
        float mult;
        BigInt expected;
    };
    // The results follow from multiplying by mult * 10000 as an integer and dividing by 10000
    // afterwards. For 3 and 0.5 that is 3 * 5000 = 15000, which divides to 1. A multiplier below
    // 0.0001 leaves a factor of 0, and NaN is treated as 0 too.
    const Case cases[] = {
        {100, 0.5f, 50},
        {3, 0.5f, 1},
        {-3, 0.5f, -1},  // truncated toward zero, not floored
        {3, -0.5f, -1},
        {-7, 0.3333f, -2},
        {1000000, 0.0001f, 100},
        {1000000, 0.00005f, 0},
        {1000000, 0.00001f, 0},
        {12345, 1.0f, 12345},
        {10000, 214748.0f, 2147480064},  // mult * 10000 is a float: 2147480000 is not one
        {10000, 1e6f, int32Max},         // the factor saturates at the int32 range
        {10000, -1e6f, -int32Max - 1},
        {10000, std::numeric_limits<float>::quiet_NaN(), 0},
        {Scaled(1, 100), 1.5f, Scaled(15, 99)},
        {Scaled(-1, 2099), 0.25f, Scaled(-25, 2097)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EstimateMultiply(c.value, c.mult), c.expected) << c.value << " * " << c.mult;
}

TEST(TorvinExtensionNumbersTest, EstimateRateComparesTheLeadingNineDigits) {
    TestSupport::LogCapture log;
    struct Case {
        BigInt cur, total;
        float expected;
    };
    // When the longer number has more than nine characters, the surplus is cut from the end of
    // both, which keeps the ratio roughly intact. A total that loses all its digits is replaced by
    // 1 to avoid dividing by zero: for -1000000000000 over 5, fourteen characters mean five are
    // cut, giving -10000000 over 1.
    const Case cases[] = {
        {5, 10, 0.5f},
        {0, 10, 0.0f},
        {10, 10, 1.0f},
        {1, 3, 1.0f / 3.0f},
        {-5, 10, -0.5f},
        // 12 digits: three are cut from both.
        {Scaled(123456789, 3) + 999, Scaled(987654321, 3) + 999, 123456789.0f / 987654321.0f},
        // cur loses every digit and becomes 0.
        {5, Scaled(1, 12), 0.0f},
        // The sign counts toward the length: 10 characters, so one digit is cut and total becomes 1.
        {-123456789, 1, -12345678.0f},
        {Scaled(-1, 12), 5, -10000000.0f},
        {Scaled(1, 2099), Scaled(2, 2099), 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EstimateRate(c.cur, c.total), c.expected) << c.cur << " / " << c.total;
    // Zero over zero is not caught: it gives NaN and logs nothing.
    EXPECT_TRUE(std::isnan(EstimateRate(0, 0)));
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(EstimateRate(11, 10), -1.0f);
    // These two differ only in the 51st digit, so the check for a value above its total must use
    // the full numbers, before any digits are cut.
    EXPECT_EQ(EstimateRate(Scaled(1, 50) + 1, Scaled(1, 50)), -1.0f);
    const std::vector<std::string> expected(2, "Error! [EstimateRate] Total값이 curValue 보다 큽니다!!");
    EXPECT_EQ(log.Errors(), expected);
}

TEST(TorvinExtensionNumbersTest, ToDigitStringCutsToThreeDigitsAndAUnit) {
    struct Case {
        BigInt value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00A"},
        {1234, "1.23A"},
        {1999, "1.99A"},  // cut, not rounded
        {12345, "12.3A"},
        {99999, "99.9A"},
        {123456, "123A"},
        {1234567, "1.23B"},
        {-5, "-5"},
        {-1234567, "-1234567"},
        {BigInt::Pow10(81) - 1, "999Z"},
        {BigInt::Pow10(81), "1.00AA"},
        {Scaled(15, 2107), "150ZZ"},  // 2109 digits: the last unit
        {BigInt::Pow10(2109), "1.00??"},
        {BigInt::Pow10(2110) - 1, "9.99??"},
        {Scaled(42, 3000), "42.0??"},
    };
    // A failure prints the digit count, since some of these values are thousands of digits long.
    for (const Case& c : cases)
        EXPECT_EQ(ToDigitString(c.value), c.expected) << c.value.DigitCount() << " digits";
}

TEST(TorvinExtensionNumbersTest, To1000KFormatThresholds) {
    struct Case {
        int count;
        const char* expected;
    };
    // The branch is chosen from the raw count and rounding comes afterwards, so 9999 prints as
    // 10.00K while 10000 prints as 10.0K. From 100000 on, the K form drops the remainder, as
    // 123999 shows with 123K, and the M form follows the same pattern. Negative counts are printed
    // unchanged.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-5, "-5"},
        {-5000, "-5000"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {1000, "1.00K"},
        {1234, "1.23K"},
        {1235, "1.24K"},
        {9999, "10.00K"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {99999, "100.0K"},
        {100000, "100K"},
        {123999, "123K"},
        {999999, "999K"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {9999999, "10.00M"},
        {10000000, "10.0M"},
        {12345678, "12.3M"},
        {99999999, "100.0M"},
        {100000000, "100M"},
        {123456789, "123M"},
        {std::numeric_limits<int>::max(), "2147M"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(To1000KFormat(c.count), c.expected) << c.count;
}

TEST(TorvinExtensionNumbersTest, SetFormatForEveryType) {
    TestSupport::LogCapture log;
    struct Case {
        Engine::NumberFormat::Argument value;
        TextFormatType type;
        const char* expected;
    };
    // Halves round away from zero in decimal: 2.25 gives 2.3, and 1.005 gives 1.01 although the
    // stored double lies slightly below it. The nearest float to 123456789 is 123456792, whose
    // short form has the digits 12345679, hence the final 790. A type outside the enum leaves the
    // value without any format.
    const Case cases[] = {
        {12.5f, TextFormatType::Percent, "12.5%"},
        {50, TextFormatType::Percent, "50%"},
        {std::string("abc"), TextFormatType::Percent, "abc%"},
        {12.34f, TextFormatType::Percent_F1, "12.3%"},
        {5, TextFormatType::Percent_F1, "5.0%"},
        {1.5f, TextFormatType::AtkSpd, "1.50/s"},
        {1.005, TextFormatType::AtkSpd, "1.01/s"},
        {1234567, TextFormatType::Number, "1,234,567"},
        {1234.5f, TextFormatType::Number, "1,235"},
        {std::int64_t{123456789}, TextFormatType::Number, "123,456,790"},  // through a float
        {std::string(" 2500 "), TextFormatType::Number, "2,500"},
        {BigInt::Pow10(12), TextFormatType::Number, "1,000,000,000,000"},
        {2.25f, TextFormatType::Number_F1, "2.3"},
        {3, TextFormatType::Number_F1, "3.0"},
        {0.125, TextFormatType::Number_F2, "0.13"},
        {BigInt(7), TextFormatType::Number_F2, "7.00"},
        {12.5f, static_cast<TextFormatType>(9), "12.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetFormat(c.value, c.type), c.expected) << static_cast<int>(c.type) << " " << c.expected;
    EXPECT_TRUE(log.Errors().empty());

    // A Number that is not a float number is shown as it is.
    EXPECT_EQ(SetFormat(std::string("abc"), TextFormatType::Number), "abc");
    // Ten to the 40th exceeds the float range of about 3.4e38, so it is logged and printed without
    // separators.
    EXPECT_EQ(SetFormat(BigInt::Pow10(40), TextFormatType::Number), BigInt::Pow10(40).ToString());
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(TorvinExtensionNumbersTest, SmallTextHelpers) {
    // Codes exist for 0 to 4; any other number in the table gives an empty text without failing.
    const std::pair<int, const char*> codes[] = {{0, "HG"}, {1, "SG"}, {2, "AR"}, {3, "SMG"},
                                                 {4, "RF"}, {5, ""},   {-1, ""}};
    for (const auto& [gunType, code] : codes)
        EXPECT_EQ(GetStringCode(gunType), code) << gunType;

    EXPECT_TRUE(IsNullStr(std::nullopt));
    // Surrounding whitespace and letter case are ignored, but whitespace inside the word is not:
    // "n ull" counts as real text.
    for (const char* text : {"", "   ", "null", " NULL ", "Null\t\n"})
        EXPECT_TRUE(IsNullStr(text)) << '"' << text << '"';
    for (const char* text : {"nul", "nulls", "n ull", "0", "a"})
        EXPECT_FALSE(IsNullStr(text)) << '"' << text << '"';
}

TEST(TorvinExtensionNumbersTest, ParseColorHex) {
    TestSupport::LogCapture log;
    struct Case {
        const char* hex;
        float a;
        Engine::Color expected;
    };
    // The text is read as one hexadecimal number with blue in the lowest byte, so the short "80"
    // is a blue of 128. Alpha comes from the argument alone; the 7F in the last case does not
    // affect it.
    const Case cases[] = {
        {"FF0000", 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"00ff00", 0.5f, {0.0f, 1.0f, 0.0f, 0.5f}},
        {"E5A440", 1.0f, {229 / 255.0f, 164 / 255.0f, 64 / 255.0f, 1.0f}},
        {"80", 1.0f, {0.0f, 0.0f, 128 / 255.0f, 1.0f}},
        {"7F0000FF", 1.0f, {0.0f, 0.0f, 1.0f, 1.0f}},  // bits above the red byte are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColor_Hex(c.hex, c.a), c.expected) << c.hex;
    EXPECT_EQ(ParseColor_Hex("E5A440"), cases[2].expected);
    EXPECT_TRUE(log.Errors().empty());

    // A failed parse gives black but keeps the requested alpha. A prefix, a sign, a leading space
    // and a value needing 33 bits are all refused.
    for (const char* hex : {"", "#FF0000", "0xFF0000", "GG0000", " FF0000", "-1", "1FFFFFFFF"}) {
        log.Clear();
        EXPECT_EQ(ParseColor_Hex(hex, 0.25f), (Engine::Color{0.0f, 0.0f, 0.0f, 0.25f})) << hex;
        EXPECT_EQ(log.Errors().size(), 1u) << hex;
    }
}

TEST(TorvinExtensionNumbersTest, RateCheckDrawsOneValuePerCall) {
    constexpr int draws = 10000;
    Engine::Random::InitState(1234);
    // The raw sequence of this seed. Every later block reseeds and compares call i with draw i, so
    // a call that drew twice or not at all would shift the sequence and show up as a mismatch.
    std::vector<float> values;
    for (int i = 0; i < draws; ++i)
        values.push_back(Engine::Random::Value());

    Engine::Random::InitState(1234);
    for (int i = 0; i < draws; ++i)
        ASSERT_EQ(RateCheck(0.3f), values[i] < 0.3f) << i;
    Engine::Random::InitState(1234);
    // The comparison is strict, so even a draw of exactly 0 fails at rate 0.
    for (int i = 0; i < draws; ++i)
        ASSERT_FALSE(RateCheck(0.0f)) << i;
    Engine::Random::InitState(1234);
    // For the same reason a rate of 1 passes on every draw except exactly 1.0.
    for (int i = 0; i < draws; ++i)
        ASSERT_EQ(RateCheck(1.0f), values[i] != 1.0f) << i;
}

}  // namespace
