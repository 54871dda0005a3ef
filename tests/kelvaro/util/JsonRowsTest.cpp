/*
 * Checks reading a JSON array as rows of name and text pairs, and a single JSON object as one such
 * row. Rows() reads a text twice, through a visitor callback and through a RowRecorder, and
 * expects the same count and the same rows from both, so tests that go through it cover both
 * routes. Members are copied out of a row into plain strings, which lets the tests compare them
 * after the read has ended.
 */
#include "kelvaro/util/JsonRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Kelvaro::Util::JsonRow;
using Kelvaro::Util::ReadJsonObject;
using Kelvaro::Util::ReadJsonRows;

using Members = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the row and its repeated names: a vector of pairs, unlike a map, folds
// nothing together.
Members Copy(const JsonRow& row) {
    Members members;
    for (const auto& member : row)
        members.emplace_back(member.name, member.text);
    return members;
}

// Keeps a non-object element distinct from an empty object, which is recorded as no members at
// all.
const Members NotAnObject{{"<not an object>", ""}};

// The rows as a JsonRowReader is told them, member by member.
struct RowRecorder final : Kelvaro::Util::JsonRowReader {
    std::vector<Members> rows;
    // Opens the row that the following Member calls fill. The index must equal the number of rows
    // so far, which catches a skipped or repeated element.
    void BeginElement(std::size_t index, bool isObject) override {
        EXPECT_EQ(index, rows.size());
        rows.push_back(isObject ? Members{} : NotAnObject);
    }
    // Needs a BeginElement before it, because rows.back() has no meaning while there are no rows.
    void Member(std::string_view name, std::string_view text) override {
        rows.back().emplace_back(name, text);
    }
};

// Every element as its members; a non-object element as the single pair ("<not an object>", "").
// Read both ways, as rows and member by member, which must agree.
std::optional<std::vector<Members>> Rows(std::string_view text) {
    std::vector<Members> rows;
    const auto count = ReadJsonRows(text, [&](std::size_t index, const JsonRow* row) {
        EXPECT_EQ(index, rows.size());
        rows.push_back(row ? Copy(*row) : NotAnObject);
    });
    RowRecorder recorder;
    EXPECT_EQ(ReadJsonRows(text, recorder), count);
    // Rows gathered before a failure are dropped uncompared: on malformed text only the missing
    // count has to agree.
    if (!count) return std::nullopt;
    EXPECT_EQ(*count, rows.size());
    EXPECT_EQ(recorder.rows, rows);
    return rows;
}

TEST(JsonRowsTest, MembersComeInDocumentOrderWithEveryScalarAsItsText) {
    const auto rows = Rows(R"( [ {"b": "x\"y\u00e9", "a": 12345678901234567890123, "c": -1.5e3 ,
                                  "d": true, "e": false, "f": null, "g": [1, {"h": 2}], "i": {"j": 3},
                                  "\u006b": "", "b": "again"},
                                 7, "text", [], {} ] )");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5u);
    const Members first = {{"b", "x\"y\xC3\xA9"},
                           {"a", "12345678901234567890123"},
                           {"c", "-1.5e3"},
                           {"d", "true"},
                           {"e", "false"},
                           {"f", "null"},
                           {"g", ""},
                           {"i", ""},
                           {"k", ""},
                           {"b", "again"}};
    EXPECT_EQ((*rows)[0], first);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ((*rows)[i], NotAnObject) << i;
    EXPECT_EQ((*rows)[4], Members{});
}

TEST(JsonRowsTest, OnlyWellFormedArraysAreRead) {
    // Besides missing brackets and values, these hold a leading zero, bare fractions, an unknown
    // escape, a second value after the array and the byte FF, which no UTF-8 text contains.
    const char* broken[] = {
        "",          "   ",        "{}",          "\"[]\"",       "[",     "[{]",  "[1,]",
        "[1 2]",     "[tru]",      "[nul]",       "[01]",         "[1.]",  "[-]",  "[.5]",
        "[1e]",      "[{\"a\":}]", "[{\"a\" 1}]", "[{\"a\":1,}]", "[] []", "[] x", "[{\"a\":tru}]",
        "[\"\\x\"]", "[\"\xFF\"]",
    };
    for (const char* text : broken)
        EXPECT_EQ(Rows(text), std::nullopt) << text;
    EXPECT_EQ(ReadJsonRows("[]", [](std::size_t, const JsonRow*) {}), 0u);
    // The count includes elements that are not objects: four scalars give 4.
    EXPECT_EQ(ReadJsonRows(" [1, 2.5e-3, -0, \"a\"] \n", [](std::size_t, const JsonRow*) {}), 4u);
}

TEST(JsonRowsTest, ObjectsAreReadWholeOrNotAtAll) {
    Members seen;
    EXPECT_TRUE(
        ReadJsonObject(R"({"UnitInfo": 3, "Locale": "7"})", [&](const JsonRow& row) { seen = Copy(row); }));
    EXPECT_EQ(seen, (Members{{"UnitInfo", "3"}, {"Locale", "7"}}));
    // The last three begin like an object, so a reader that called its visitor before reaching the
    // end of the text would be caught here.
    for (const char* text : {"[]", "3", "", "{\"a\":1} {}", "{\"a\":}", "{\"a\":1"}) {
        bool visited = false;
        EXPECT_FALSE(ReadJsonObject(text, [&](const JsonRow&) { visited = true; })) << text;
        EXPECT_FALSE(visited) << text;
    }
}

TEST(JsonRowsTest, AReadInsideAVisitorDoesNotDisturbTheOuterOne) {
    std::vector<std::string> inner;
    const auto count =
        ReadJsonRows(R"([{"a": "outer"}, {"b": "next"}])", [&](std::size_t, const JsonRow* row) {
            ReadJsonObject(R"({"x": "inner"})",
                           [&](const JsonRow& nested) { inner.emplace_back(nested[0].text); });
            // Read after the nested call on purpose of order: if both reads shared their storage,
            // this would give "inner" instead of the outer text.
            inner.emplace_back((*row)[0].text);
        });
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(inner, (std::vector<std::string>{"inner", "outer", "inner", "next"}));
}

}  // namespace
