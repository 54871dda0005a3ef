#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class JsonWriter;

/// A parsed JSON document held as a tree: object members stay in document order (duplicates
/// included) and numbers keep their exact text, so integers of any size survive. For small
/// documents such as save files; large tables are better read with simdjson On-Demand directly.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    /// Deepest nesting Parse accepts by default; save files need three levels.
    static constexpr std::size_t DefaultMaxDepth = 64;

    /// The value of a complete JSON text (surrounding whitespace allowed, nothing else); nullopt
    /// when the text is not valid JSON or nests deeper than `maxDepth`.
    static std::optional<JsonValue> Parse(std::string_view text, std::size_t maxDepth = DefaultMaxDepth);

    JsonValue() = default;
    static JsonValue MakeBool(bool value);
    static JsonValue MakeNumber(std::string text);
    static JsonValue MakeString(std::string text);
    static JsonValue MakeArray(std::vector<JsonValue> items);
    static JsonValue MakeObject(std::vector<Member> members);

    Kind GetKind() const { return _kind; }
    bool Is(Kind kind) const { return _kind == kind; }

    /// The boolean; false for any other kind.
    bool BoolValue() const { return _bool; }
    /// A number's text exactly as written, or a string's unescaped UTF-8; empty for other kinds.
    const std::string& Text() const { return _text; }
    /// True for a number written without fraction or exponent ("-12", "0", 40 digits...).
    bool IsIntegerNumber() const;
    /// Array elements in order; empty for other kinds.
    const std::vector<JsonValue>& Items() const { return _items; }
    /// Object members in document order; empty for other kinds.
    const std::vector<Member>& Members() const { return _members; }
    /// The first member named `key`, or null.
    const JsonValue* Find(std::string_view key) const;

    /// Writes the value where `writer` expects one (numbers exactly as their text).
    void WriteTo(JsonWriter& writer) const;

private:
    Kind _kind = Kind::Null;
    bool _bool = false;
    std::string _text;
    std::vector<JsonValue> _items;
    std::vector<Member> _members;
};

}  // namespace Engine
