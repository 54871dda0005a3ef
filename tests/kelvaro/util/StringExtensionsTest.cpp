/*
 * Tests decoding a row of text fields into a struct through a table that ties field names to
 * members. A sample struct has one member for each kind of value plus one left out of the table,
 * with non-zero defaults so that overwriting shows. Text that cannot be converted gives zero
 * instead of an error. A null row is the one input refused.
 */
#include "kelvaro/util/StringExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/LogCapture.h"

namespace {

using Kelvaro::Util::FieldTable;
using Kelvaro::Util::JsonRow;
using Kelvaro::Util::StringExtensions::DecodeTo;

enum class Anchor { NONE = 0, ROOT = 1, OVERHEAD = 2 };

// Matches the exact spelling only; an empty result tells the decoder that the name is unknown.
std::optional<int> AnchorByName(std::string_view name) {
    if (name == "NONE") return 0;
    if (name == "ROOT") return 1;
    if (name == "OVERHEAD") return 2;
    return std::nullopt;
}

// One field of every kind the decoder knows.
struct Sample {
    bool flag = true;
    int count = 7;
    std::int64_t big = 7;
    float rate = 7.0f;
    std::string name = "before";
    Anchor anchor = Anchor::OVERHEAD;
    int notListed = 42;

    // The table is built once, on first use, and shared by all decodes. The notListed member is
    // absent on purpose, to show that unlisted members are left alone.
    static const FieldTable<Sample>& Fields() {
        static const FieldTable<Sample> table{
            {"flag", &Sample::flag}, {"count", &Sample::count},
            {"big", &Sample::big},   {"rate", &Sample::rate},
            {"name", &Sample::name}, FieldTable<Sample>::Enum<&Sample::anchor>("anchor", AnchorByName),
        };
        return table;
    }
};

// The row holds one field, so the other listed members come back emptied and callers look only at
// the field they named.
Sample Decode(std::string_view field, std::string_view text) {
    Sample sample;
    const JsonRow row{{field, text}};
    EXPECT_TRUE(DecodeTo(&row, sample));
    return sample;
}

TEST(StringExtensionsTest, EachKindConvertsItsText) {
    struct BoolCase {
        std::string_view text;
        bool expected;
    };
    // Only empty text and "false", in any case and with spaces around it, give false. Everything
    // else is true, including "0" and "no".
    for (const BoolCase& c : std::initializer_list<BoolCase>{{"true", true},
                                                             {"TRUE", true},
                                                             {"False", false},
                                                             {"false", false},
                                                             {" false ", false},
                                                             {"0", true},
                                                             {"no", true},
                                                             {"null", true},
                                                             {"", false}})
        EXPECT_EQ(Decode("flag", c.text).flag, c.expected) << c.text;

    struct NumberCase {
        std::string_view text;
        int asInt;
        std::int64_t asLong;
        float asFloat;
    };
    // Integers accept plain whole numbers in range, so "1.0" and "1e3" give 0 while the float
    // reads them. 3000000000 is above the 32-bit maximum of 2147483647 and gives 0 there, but fits
    // in 64 bits.
    for (const NumberCase& c : std::initializer_list<NumberCase>{
             {"12", 12, 12, 12.0f},
             {"-3", -3, -3, -3.0f},
             {"1.0", 0, 0, 1.0f},
             {"2.5", 0, 0, 2.5f},
             {"1e3", 0, 0, 1000.0f},
             {"3000000000", 0, 3000000000, 3e9f},
             {"12345678901234567890123", 0, 0, 1.2345679e22f},
             {"abc", 0, 0, 0.0f},
             {"true", 0, 0, 0.0f},
             {"", 0, 0, 0.0f},
         }) {
        EXPECT_EQ(Decode("count", c.text).count, c.asInt) << c.text;
        EXPECT_EQ(Decode("big", c.text).big, c.asLong) << c.text;
        EXPECT_FLOAT_EQ(Decode("rate", c.text).rate, c.asFloat) << c.text;
    }

    struct EnumCase {
        std::string_view text;
        Anchor expected;
    };
    // Names are case-sensitive, so "root" falls back to the zero value, but a number is taken as
    // the enum's value.
    for (const EnumCase& c : std::initializer_list<EnumCase>{
             {"ROOT", Anchor::ROOT}, {"root", Anchor::NONE}, {"2", Anchor::OVERHEAD}, {"", Anchor::NONE}})
        EXPECT_EQ(Decode("anchor", c.text).anchor, c.expected) << c.text;

    EXPECT_EQ(Decode("name", " as is \n").name, " as is \n");
}

TEST(StringExtensionsTest, ListedFieldsWithoutAMemberAreEmptiedAndOthersAreKept) {
    Sample sample;
    // Names match by exact case, so "Count" does not touch count, and the unknown field is skipped
    // without failing the decode.
    const JsonRow row{{"unknown", "1"}, {"count", "5"}, {"Count", "6"}, {"count", "9"}};
    ASSERT_TRUE(DecodeTo(&row, sample));
    EXPECT_EQ(sample.count, 9);  // the last of duplicate members wins
    EXPECT_FALSE(sample.flag);
    EXPECT_EQ(sample.big, 0);
    EXPECT_EQ(sample.rate, 0.0f);
    EXPECT_EQ(sample.name, "");
    EXPECT_EQ(sample.anchor, Anchor::NONE);
    EXPECT_EQ(sample.notListed, 42);
}

TEST(StringExtensionsTest, ANullRowIsRefusedWithAMessage) {
    TestSupport::LogCapture log;
    Sample sample;
    EXPECT_FALSE(DecodeTo(nullptr, sample));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not JsonClass!!!"});
    // The refusal comes before any member is emptied, so the default is still there.
    EXPECT_EQ(sample.count, 7);
}

}  // namespace
