#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <simdjson.h>

#include "engine/io/JsonWriter.h"
#include "support/LogCapture.h"

namespace {

using Engine::JsonWriter;

std::string Quoted(std::string_view text) {
    JsonWriter writer;
    writer.String(text);
    return writer.Text();
}

TEST(JsonWriterTest, StringsAreEscaped) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("a\0b\x01\x1f\x7f", 6), "\"a\\u0000b\\u0001\\u001f\x7f\""},
        {"한글 €😀", "\"한글 €😀\""},
        // Each byte of a broken sequence becomes U+FFFD: a stray byte, an overlong form, a surrogate,
        // a cut-off sequence, a code point above U+10FFFF.
        {"\xff", "\"\xEF\xBF\xBD\""},
        {"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"x\xe2\x82", "\"x\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xf4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Quoted(c.input), c.expected);
    }
}

TEST(JsonWriterTest, EveryStringReadsBackUnchanged) {
    std::string text;
    for (int c = 0; c < 0x80; ++c)
        text += static_cast<char>(c);
    text += "한글 €😀";
    JsonWriter writer;
    writer.BeginArray().String(text).EndArray();

    simdjson::ondemand::parser parser;
    const simdjson::padded_string json(writer.Text());
    simdjson::ondemand::document document;
    simdjson::ondemand::array array;
    ASSERT_EQ(parser.iterate(json).get(document), simdjson::SUCCESS);
    ASSERT_EQ(document.get_array().get(array), simdjson::SUCCESS);
    std::string_view readBack;
    ASSERT_EQ((*array.begin()).get_string().get(readBack), simdjson::SUCCESS);
    EXPECT_EQ(readBack, text);
}

TEST(JsonWriterTest, DocumentsAreCompactWithNumbersInFull) {
    JsonWriter writer;
    writer.BeginObject()
        .Key("min")
        .Int(std::numeric_limits<std::int64_t>::min())
        .Key("max")
        .UInt(std::numeric_limits<std::uint64_t>::max())
        .Key("f")
        .Float(0.1f)
        .Key("whole")
        .Double(100.0)
        .Key("large")
        .Double(1e21)
        .Key("nan")
        .Double(std::nan(""))
        .Key("big")
        .RawNumber("-123456789012345678901234567890")
        .Key("list")
        .BeginArray()
        .Bool(true)
        .Bool(false)
        .Null()
        .BeginObject()
        .EndObject()
        .BeginArray()
        .EndArray()
        .EndArray()
        .Key("")
        .String("")
        .EndObject();
    EXPECT_EQ(writer.Text(),
              R"({"min":-9223372036854775808,"max":18446744073709551615,"f":0.1,"whole":100,"large":1e+21,)"
              R"("nan":null,"big":-123456789012345678901234567890,"list":[true,false,null,{},[]],"":""})");
    EXPECT_TRUE(writer.Ok());
}

TEST(JsonWriterTest, CallsOutOfPlaceAreRefused) {
    struct Case {
        const char* what;
        std::function<void(JsonWriter&)> misuse;
    };
    const Case cases[] = {
        {"value without key", [](JsonWriter& w) { w.BeginObject().Int(1); }},
        {"key in array", [](JsonWriter& w) { w.BeginArray().Key("k"); }},
        {"two keys", [](JsonWriter& w) { w.BeginObject().Key("a").Key("b"); }},
        {"dangling key", [](JsonWriter& w) { w.BeginObject().Key("a").EndObject(); }},
        {"wrong close", [](JsonWriter& w) { w.BeginObject().EndArray(); }},
        {"close at top", [](JsonWriter& w) { w.EndObject(); }},
        {"second top value", [](JsonWriter& w) { w.Int(1).Int(2); }},
        {"letters", [](JsonWriter& w) { w.RawNumber("12a"); }},
        {"leading zero", [](JsonWriter& w) { w.RawNumber("012"); }},
        {"plus", [](JsonWriter& w) { w.RawNumber("+1"); }},
        {"empty", [](JsonWriter& w) { w.RawNumber(""); }},
        {"bare exponent", [](JsonWriter& w) { w.RawNumber("1e"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log;
        JsonWriter writer;
        c.misuse(writer);
        EXPECT_FALSE(writer.Ok());
        EXPECT_EQ(log.CountErrors("JsonWriter"), 1);
    }
    JsonWriter unclosed;
    unclosed.BeginObject();
    EXPECT_FALSE(unclosed.Ok());
    JsonWriter number;
    number.RawNumber("-0.5E+10");
    EXPECT_TRUE(number.Ok());
}

}  // namespace
