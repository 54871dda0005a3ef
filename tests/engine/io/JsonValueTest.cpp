/*
 * Parses short JSON texts and checks what the value tree keeps and what the parser refuses.
 * Numbers stay as their source text and object members stay in document order, duplicates
 * included, so nothing is rounded, sorted or merged.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/io/JsonValue.h"

namespace {

using Engine::JsonValue;
using Kind = JsonValue::Kind;

TEST(JsonValueTest, KeepsDocumentOrderDuplicatesAndExactNumbers) {
    const auto value = JsonValue::Parse(
        R"( {"b":1,"a":[true,null,"x\u00e9\n"],"b":123456789012345678901234567890,"f":-1.5e3,"o":{}} )");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->Members().size(), 5u);
    EXPECT_EQ(value->Members()[0].first, "b");
    EXPECT_EQ(value->Members()[1].first, "a");
    EXPECT_EQ(value->Members()[2].second.Text(), "123456789012345678901234567890");
    EXPECT_TRUE(value->Members()[2].second.IsIntegerNumber());
    // Find returns the first of the two members named "b"; the second is reached only through
    // Members.
    EXPECT_EQ(value->Find("b")->Text(), "1");
    EXPECT_EQ(value->Find("f")->Text(), "-1.5e3");
    // What counts is how the number is written: -1.5e3 equals -1500 but has a fraction and an
    // exponent, while the 30-digit number above is an integer though no 64-bit type holds it.
    EXPECT_FALSE(value->Find("f")->IsIntegerNumber());
    const JsonValue& array = *value->Find("a");
    ASSERT_EQ(array.Items().size(), 3u);
    EXPECT_TRUE(array.Items()[0].BoolValue());
    EXPECT_TRUE(array.Items()[1].Is(Kind::Null));
    EXPECT_EQ(array.Items()[2].Text(), "x\xC3\xA9\n");
    EXPECT_TRUE(value->Find("o")->Is(Kind::Object));
    EXPECT_EQ(value->Find("missing"), nullptr);

    const auto scalar = JsonValue::Parse(" 42 ");
    ASSERT_TRUE(scalar);
    EXPECT_EQ(scalar->Text(), "42");
}

TEST(JsonValueTest, RejectsWhatIsNotOneJsonValue) {
    // Nesting may be 64 levels deep; 65 is refused even though the brackets match.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // Besides broken syntax this covers text after a complete value, numbers outside the JSON
    // grammar such as 01 or 1., and bytes that are not valid UTF-8.
    const char* const cases[] = {
        "",        "   ",       "{",     "{\"a\":1}}", "{\"a\":1} x", "[1,]",       "{\"a\" 1}",
        "[01]",    "[1.]",      "[-]",   "[1e]",       "[.5]",        "[+1]",       "[nul]",
        "[truex]", "[\"\\x\"]", "{1:2}", "[1 2]",      "\xff",        "[\"\xc3\"]", "tru",
    };
    for (const char* text : cases)
        EXPECT_FALSE(JsonValue::Parse(text)) << text;
    EXPECT_FALSE(JsonValue::Parse(deep));
    EXPECT_TRUE(JsonValue::Parse(std::string(64, '[') + std::string(64, ']')));
}

}  // namespace
