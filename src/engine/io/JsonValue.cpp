/*
 * Turns JSON text into a JsonValue tree that owns its data, using simdjson's On-Demand parser, and
 * writes such a tree back through a JsonWriter. Parse puts the text in brackets and ReadWrapped
 * reads it as an array; ReadValue then sends each value to ReadArray, ReadObject or ReadScalar,
 * and the first two call ReadValue again for what they hold. On-Demand moves forward through the
 * text, so values are consumed in document order and copied out on the way. An error at any level
 * comes back as nullopt and drops the whole tree.
 */
#include "engine/io/JsonValue.h"

#include <simdjson.h>

#include "engine/io/JsonWriter.h"

namespace Engine {

namespace {
namespace od = simdjson::ondemand;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips one or more digits; false when there is none.
bool Digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at > start;
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
    // Walks the text once with `at` as cursor. "01" fails because the leading zero is taken alone
    // and the 1 is left over at the final check; "1." fails because Digits finds nothing after the
    // point.
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (!Digits(text, at))
        return false;
    if (at < text.size() && text[at] == '.' && !Digits(text, ++at)) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!Digits(text, at)) return false;
    }
    return at == text.size();
}

// simdjson's raw token for a number runs up to the next token, so "[12 ]" yields "12 " and the
// blank has to go before the grammar check.
std::string_view TrimTrailingSpace(std::string_view text) {
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Declared ahead because ReadArray and ReadObject recurse through it.
std::optional<JsonValue> ReadValue(od::value value, std::size_t depthLeft);

std::optional<JsonValue> ReadArray(od::array array, std::size_t depthLeft) {
    std::vector<JsonValue> items;
    for (auto element : array) {
        od::value item;
        // simdjson's get returns an error code, where nonzero means failure.
        if (std::move(element).get(item)) return std::nullopt;
        std::optional<JsonValue> read = ReadValue(item, depthLeft);
        if (!read) return std::nullopt;
        items.push_back(std::move(*read));
    }
    return JsonValue::MakeArray(std::move(items));
}

std::optional<JsonValue> ReadObject(od::object object, std::size_t depthLeft) {
    std::vector<JsonValue::Member> members;
    for (auto fieldResult : object) {
        od::field field;
        std::string_view key;
        if (std::move(fieldResult).get(field) || field.unescaped_key().get(key)) return std::nullopt;
        // The key is a view into parser memory; the tree needs its own copy.
        std::string name(key);
        std::optional<JsonValue> read = ReadValue(field.value(), depthLeft);
        if (!read) return std::nullopt;
        // Appended without looking for an equal name, which is what keeps duplicates and document
        // order.
        members.emplace_back(std::move(name), std::move(*read));
    }
    return JsonValue::MakeObject(std::move(members));
}

std::optional<JsonValue> ReadScalar(od::value& source, od::json_type type) {
    switch (type) {
        case od::json_type::boolean: {
            bool flag = false;
            if (source.get_bool().get(flag)) return std::nullopt;
            return JsonValue::MakeBool(flag);
        }
        case od::json_type::string: {
            std::string_view text;
            if (source.get_string().get(text)) return std::nullopt;
            return JsonValue::MakeString(std::string(text));
        }
        case od::json_type::number: {
            // Numbers are not converted, so a 40-digit integer keeps all its digits. The raw token
            // has not been validated by simdjson, hence the grammar check below.
            const std::string_view text = TrimTrailingSpace(source.raw_json_token());
            if (!IsJsonNumber(text)) return std::nullopt;
            return JsonValue::MakeNumber(std::string(text));
        }
        case od::json_type::null: {
            bool isNull = false;
            // The type was judged from the first character alone; is_null checks the rest of the
            // token.
            if (source.is_null().get(isNull) || !isNull) return std::nullopt;
            return JsonValue{};
        }
        default:
            return std::nullopt;
    }
}

std::optional<JsonValue> ReadValue(od::value value, std::size_t depthLeft) {
    od::json_type type{};
    if (value.type().get(type)) return std::nullopt;
    if (type != od::json_type::array && type != od::json_type::object) return ReadScalar(value, type);
    // Only containers use up depth. With maxDepth 1, "[1]" passes: the array is entered with 1
    // left and its scalar is read with 0 left. "[[1]]" fails, as the inner array finds 0 left.
    if (depthLeft == 0) return std::nullopt;
    if (type == od::json_type::array) {
        od::array array;
        if (value.get_array().get(array)) return std::nullopt;
        return ReadArray(array, depthLeft - 1);
    }
    od::object object;
    if (value.get_object().get(object)) return std::nullopt;
    return ReadObject(object, depthLeft - 1);
}

// The text is read inside brackets, so that a scalar root gets the same checks as any element.
std::optional<JsonValue> ReadWrapped(od::document& document, std::size_t maxDepth) {
    od::array array;
    if (document.get_array().get(array)) return std::nullopt;
    // The added brackets do not count as a level, since maxDepth is passed on undiminished.
    std::optional<JsonValue> wrapper = ReadArray(array, maxDepth);
    // Anything after the closing bracket means the text was not one JSON value.
    const char* trailing = nullptr;
    // Empty text gives no items and "1,2" gives two, so the size check refuses both. "1],[2"
    // closes the added bracket early with one item and is caught by the text left behind it.
    if (!wrapper || wrapper->Items().size() != 1 ||
        document.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS)
        return std::nullopt;
    // Items() is const, so this copies the root value with everything below it.
    return wrapper->Items().front();
}
}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::size_t maxDepth) {
    std::string wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append("[").append(text).append("]");
    // The parser keeps its buffers between calls; allocating them anew costs more than a save's parse.
    static thread_local od::parser parser;
    // The document reads from this padded copy and from the parser's buffers, so both must stay
    // untouched until ReadWrapped has copied everything out. The next Parse on this thread reuses
    // the parser.
    const simdjson::padded_string padded(wrapped);
    od::document document;
    if (parser.iterate(padded).get(document)) return std::nullopt;
    return ReadWrapped(document, maxDepth);
}

JsonValue JsonValue::MakeBool(bool value) {
    JsonValue made;
    made._kind = Kind::Bool;
    made._bool = value;
    return made;
}

// The text is not checked here. If it is malformed, WriteTo passes it to RawNumber, which refuses
// it and marks the writer as failed.
JsonValue JsonValue::MakeNumber(std::string text) {
    JsonValue made;
    made._kind = Kind::Number;
    made._text = std::move(text);
    return made;
}

JsonValue JsonValue::MakeString(std::string text) {
    JsonValue made;
    made._kind = Kind::String;
    made._text = std::move(text);
    return made;
}

JsonValue JsonValue::MakeArray(std::vector<JsonValue> items) {
    JsonValue made;
    made._kind = Kind::Array;
    made._items = std::move(items);
    return made;
}

JsonValue JsonValue::MakeObject(std::vector<Member> members) {
    JsonValue made;
    made._kind = Kind::Object;
    made._members = std::move(members);
    return made;
}

// Judges the spelling, not the value: "1e3" and "2.0" are whole numbers but return false.
bool JsonValue::IsIntegerNumber() const {
    return _kind == Kind::Number && _text.find_first_of(".eE") == std::string::npos;
}

// A linear scan, so the first of several equal names wins. The pointer refers into this value and
// is good only as long as its members stay unchanged.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const Member& member : _members)
        if (member.first == key) return &member.second;
    return nullptr;
}

// Recurses as deep as the tree is nested. The caller must have the writer at a place where a value
// may stand, for example right after Key.
void JsonValue::WriteTo(JsonWriter& writer) const {
    switch (_kind) {
        case Kind::Null:
            writer.Null();
            return;
        case Kind::Bool:
            writer.Bool(_bool);
            return;
        case Kind::Number:
            writer.RawNumber(_text);
            return;
        case Kind::String:
            writer.String(_text);
            return;
        case Kind::Array:
            writer.BeginArray();
            for (const JsonValue& item : _items)
                item.WriteTo(writer);
            writer.EndArray();
            return;
        case Kind::Object:
            writer.BeginObject();
            for (const auto& [key, value] : _members) {
                writer.Key(key);
                value.WriteTo(writer);
            }
            writer.EndObject();
            return;
    }
}

}  // namespace Engine
