#include "kelvaro/util/JsonRows.h"

#include <utility>

#include <simdjson.h>

namespace Kelvaro::Util {

namespace {

namespace od = simdjson::ondemand;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The reader hands numbers over as their text, unchecked; this holds them to JSON's grammar.
bool IsJsonNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (digits() == 0) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

// The value as text (see JsonMember); false when it is not valid JSON. Inlined: it runs per member.
[[gnu::always_inline]] inline bool ScalarText(od::value& value, std::string_view& text) {
    od::json_type type;
    if (value.type().get(type)) return false;
    switch (type) {
        case od::json_type::string:
            return !value.get_string().get(text);
        case od::json_type::number:
            text = TrimRight(value.raw_json_token());
            return IsJsonNumber(text);
        case od::json_type::boolean:
            text = TrimRight(value.raw_json_token());
            return text == "true" || text == "false";
        case od::json_type::null:
            text = TrimRight(value.raw_json_token());
            return text == "null";
        case od::json_type::array:
        case od::json_type::object:
            // Left unread: the iteration skips it.
            text = {};
            return true;
    }
    return false;
}

bool ReadMembers(od::object& object, JsonRow& row) {
    row.clear();
    for (auto result : object) {
        od::field field;
        std::string_view name;
        if (std::move(result).get(field) || field.unescaped_key().get(name)) return false;
        od::value value = field.value();
        std::string_view text;
        if (!ScalarText(value, text)) return false;
        row.push_back({name, text});
    }
    return true;
}

// Only white space may follow the root value.
bool AtEnd(od::document& document) {
    const char* location = nullptr;
    return document.current_location().get(location) == simdjson::OUT_OF_BOUNDS;
}

// One parser serves every read so that its buffers are reused; a read started from inside a
// visitor gets a parser of its own.
class ParserLease {
public:
    ParserLease() {
        if (!InUse()) _lent = InUse() = true;
    }
    ~ParserLease() {
        if (_lent) InUse() = false;
    }
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;

    od::parser& Get() {
        if (_lent) return Shared();
        if (!_own) _own.emplace();
        return *_own;
    }

private:
    static od::parser& Shared() {
        static od::parser parser;
        return parser;
    }
    static bool& InUse() {
        static bool inUse = false;
        return inUse;
    }

    bool _lent = false;
    std::optional<od::parser> _own;
};

}  // namespace

std::optional<std::size_t> ReadJsonRows(std::string_view text, JsonElementVisitor visit) {
    ParserLease lease;
    const simdjson::padded_string padded(text);
    od::document document;
    od::array array;
    if (lease.Get().iterate(padded).get(document) || document.get_array().get(array)) return std::nullopt;
    JsonRow row;
    std::size_t index = 0;
    for (auto result : array) {
        od::value element;
        od::json_type type;
        if (std::move(result).get(element) || element.type().get(type)) return std::nullopt;
        if (type == od::json_type::object) {
            od::object object;
            if (element.get_object().get(object) || !ReadMembers(object, row)) return std::nullopt;
            visit(index, &row);
        } else {
            std::string_view ignored;
            if (!ScalarText(element, ignored)) return std::nullopt;
            visit(index, nullptr);
        }
        ++index;
    }
    if (!AtEnd(document)) return std::nullopt;
    return index;
}

bool ReadJsonObject(std::string_view text, FunctionRef<void(const JsonRow&)> visit) {
    ParserLease lease;
    const simdjson::padded_string padded(text);
    od::document document;
    od::object object;
    JsonRow members;
    if (lease.Get().iterate(padded).get(document) || document.get_object().get(object) ||
        !ReadMembers(object, members) || !AtEnd(document))
        return false;
    visit(members);
    return true;
}

}  // namespace Kelvaro::Util
