#include "kelvaro/util/JsonRows.h"

#include <utility>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/io/Utf8.h"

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

// Tables are flat: a text nested deeper than this is a damaged or a hostile one.
constexpr std::size_t MaximumNesting = 32;

// Where a walk over the brackets of a text stopped, the depth it reached and whether it ended
// inside a string.
struct BracketWalk {
    std::optional<std::size_t> stoppedAt;
    std::size_t depth = 0;
    bool inString = false;
};

// Walks the brackets of `text` that stand outside strings, keeping the depth (a stray closing
// bracket at depth 0 is passed over); stops at the first bracket for which `stop(opens, depth
// after it)` says so.
template <typename Stop>
BracketWalk WalkBrackets(std::string_view text, Stop stop) {
    BracketWalk walk;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (walk.inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                walk.inString = false;
            continue;
        }
        if (c == '"') {
            walk.inString = true;
            continue;
        }
        const bool opens = c == '[' || c == '{';
        if (!opens && !((c == ']' || c == '}') && walk.depth > 0)) continue;
        walk.depth = opens ? walk.depth + 1 : walk.depth - 1;
        if (stop(opens, walk.depth)) {
            walk.stoppedAt = at;
            return walk;
        }
    }
    return walk;
}

// The offset of the first bracket of `text` that opens a level past MaximumNesting; nullopt when
// there is none.
std::optional<std::size_t> TooDeep(std::string_view text) {
    return WalkBrackets(text, [](bool opens, std::size_t depth) { return opens && depth > MaximumNesting; })
        .stoppedAt;
}

// The value as text (see JsonMember); an error when it is not valid JSON. Inlined: it runs per member.
[[gnu::always_inline]] inline simdjson::error_code ScalarText(od::value& value, std::string_view& text,
                                                              bool& nested) {
    od::json_type type;
    if (const auto error = value.type().get(type)) return error;
    switch (type) {
        case od::json_type::string:
            // Left unread when plain, as the numbers are: the iteration steps over it.
            return value.get_string().get(text);
        case od::json_type::number:
            text = TrimRight(value.raw_json_token());
            return IsJsonNumber(text) ? simdjson::SUCCESS : simdjson::NUMBER_ERROR;
        case od::json_type::boolean:
            text = TrimRight(value.raw_json_token());
            return text == "true" || text == "false" ? simdjson::SUCCESS : simdjson::T_ATOM_ERROR;
        case od::json_type::null:
            text = TrimRight(value.raw_json_token());
            return text == "null" ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
        case od::json_type::array:
        case od::json_type::object:
            // Left unread: the iteration skips it. The caller checks the nesting once the walk is
            // done, so that no call here takes the reader's state out of registers.
            text = {};
            nested = true;
            return simdjson::SUCCESS;
    }
    return simdjson::TAPE_ERROR;
}

// Hands each member of `object` to `sink.Member(name, text)`, in document order.
template <typename Sink>
simdjson::error_code ReadMembers(od::object& object, Sink& sink, bool& nested) {
    for (auto result : object) {
        od::field field;
        std::string_view name;
        if (const auto error = std::move(result).get(field)) return error;
        od::value value = field.value();
        if (const auto error = field.unescaped_key().get(name)) return error;
        std::string_view text;
        if (const auto error = ScalarText(value, text, nested)) return error;
        sink.Member(name, text);
    }
    return simdjson::SUCCESS;
}

// Gathers an object's members into a row.
struct RowSink {
    JsonRow& row;
    void Member(std::string_view name, std::string_view text) { row.push_back({name, text}); }
};

// Only white space may follow the root value.
bool AtEnd(od::document& document) {
    const char* location = nullptr;
    return document.current_location().get(location) == simdjson::OUT_OF_BOUNDS;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::size_t ByteOrderMarkLength(std::string_view text) {
    return text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
}

// The offset of the first byte that does not belong to a well-formed UTF-8 sequence.
std::size_t FirstBadUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Engine::Utf8SequenceLength(text, at);
        if (length == 0) return at;
        at += length;
    }
    return at;
}

// What the bracket structure says about a text the reader refused: ended inside a value, or more
// after the root value. Nothing when the structure is sound.
std::optional<JsonFault> StructureFault(std::string_view text) {
    const BracketWalk walk =
        WalkBrackets(text, [](bool opens, std::size_t depth) { return !opens && depth == 0; });
    if (walk.stoppedAt) {
        const std::size_t next = text.find_first_not_of(" \t\r\n", *walk.stoppedAt + 1);
        if (next != std::string_view::npos)
            return JsonFault{"more text after the end of the JSON value", next};
        return std::nullopt;
    }
    if (walk.depth > 0 || walk.inString)
        return JsonFault{"the text ends inside an array, object or string", text.size()};
    return std::nullopt;
}

// The reason a read of `text` (copied to `padded`) failed with `error`; `at` is where the reader
// stood, when it knows.
JsonFault Diagnose(std::string_view text, simdjson::error_code error, std::optional<std::size_t> at) {
    if (error == simdjson::UTF8_ERROR) return {"the text is not valid UTF-8", FirstBadUtf8(text)};
    if (error == simdjson::DEPTH_ERROR)
        if (const std::optional<std::size_t> deep = TooDeep(text))
            return {fmt::format("nested deeper than {} levels", MaximumNesting), *deep};
    if (error == simdjson::EMPTY) return {"the text holds no JSON value", 0};
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (error == simdjson::INCORRECT_TYPE && at.value_or(0) <= first) {
        const bool value = first != std::string_view::npos &&
                           std::string_view("[{\"-0123456789tfn").find(text[first]) != std::string_view::npos;
        if (value) return {"the JSON value is of another kind", first};
        return {"the text is no JSON", first == std::string_view::npos ? 0 : first};
    }
    if (std::optional<JsonFault> structure = StructureFault(text)) return *structure;
    return {simdjson::error_message(error), at.value_or(0)};
}

// Where the reader of `document` stands in `padded`, when it can tell.
std::optional<std::size_t> Location(od::document& document, const simdjson::padded_string& padded) {
    const char* location = nullptr;
    if (document.current_location().get(location) || location == nullptr) return std::nullopt;
    return static_cast<std::size_t>(location - padded.data());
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

std::string JsonFault::Text() const {
    return fmt::format("{} at byte {}", reason, offset);
}

namespace {

// What a walk tells of the elements: the one of ReadJsonRows gathers each object into a row for
// its visitor, the one of a JsonRowReader passes members on as they come, the locating walk of a
// failed read tells nothing.
struct RowVisitorSink {
    const JsonElementVisitor& visit;
    JsonRow row;
    void Begin(std::size_t, bool) { row.clear(); }
    void Member(std::string_view name, std::string_view text) { row.push_back({name, text}); }
    void End(std::size_t index, bool isObject) { visit(index, isObject ? &row : nullptr); }
};

struct ReaderSink {
    JsonRowReader& reader;
    void Begin(std::size_t index, bool isObject) { reader.BeginElement(index, isObject); }
    void Member(std::string_view name, std::string_view text) { reader.Member(name, text); }
    void End(std::size_t, bool) {}
};

struct SilentSink {
    void Begin(std::size_t, bool) {}
    void Member(std::string_view, std::string_view) {}
    void End(std::size_t, bool) {}
};

// Walks the rows of `padded` to `sink`. On a fault it notes the reader's error and, when
// `Locate`, where the reader stood. Only the locating walk hands the document to a function of
// ours: the fast one keeps the reader's state out of memory that a call could change.
template <bool Locate, typename Sink>
std::optional<std::size_t> WalkRows(od::parser& parser, const simdjson::padded_string& padded, Sink& sink,
                                    simdjson::error_code& failed, std::optional<std::size_t>& at) {
    od::document document;
    const auto fail = [&](simdjson::error_code error) -> std::optional<std::size_t> {
        failed = error;
        if constexpr (Locate) at = Location(document, padded);
        return std::nullopt;
    };
    od::array array;
    if (const auto error = parser.iterate(padded).get(document)) {
        failed = error;
        return std::nullopt;
    }
    if (const auto error = document.get_array().get(array)) return fail(error);
    std::size_t index = 0;
    bool nested = false;
    for (auto result : array) {
        od::value element;
        od::json_type type;
        if (const auto error = std::move(result).get(element)) return fail(error);
        if (const auto error = element.type().get(type)) return fail(error);
        const bool isObject = type == od::json_type::object;
        sink.Begin(index, isObject);
        if (isObject) {
            od::object object;
            if (const auto error = element.get_object().get(object)) return fail(error);
            if (const auto error = ReadMembers(object, sink, nested)) return fail(error);
        } else {
            std::string_view ignored;
            if (const auto error = ScalarText(element, ignored, nested)) return fail(error);
        }
        sink.End(index, isObject);
        ++index;
    }
    if (!AtEnd(document)) return fail(simdjson::TRAILING_CONTENT);
    if (nested && TooDeep(std::string_view(padded.data(), padded.size()))) return fail(simdjson::DEPTH_ERROR);
    return index;
}

// Why `text` (a failed read) is no table text: read once more, slowly, to learn where it stops.
[[gnu::noinline]] JsonFault DiagnoseRows(std::string_view text, simdjson::error_code failed) {
    od::parser parser;
    const simdjson::padded_string padded(text);
    simdjson::error_code error = simdjson::SUCCESS;
    std::optional<std::size_t> at;
    SilentSink sink;
    WalkRows<true>(parser, padded, sink, error, at);
    if (error == simdjson::SUCCESS) error = failed;
    return Diagnose(text, error, at);
}

// A fast walk of `text` to `sink`; a failed one is walked again to tell `fault` why.
template <typename Sink>
std::optional<std::size_t> ReadRows(std::string_view text, Sink& sink, JsonFault* fault) {
    const std::size_t skipped = ByteOrderMarkLength(text);
    text.remove_prefix(skipped);
    std::optional<std::size_t> count;
    simdjson::error_code failed = simdjson::SUCCESS;
    {
        ParserLease lease;
        const simdjson::padded_string padded(text);
        std::optional<std::size_t> unused;
        count = WalkRows<false>(lease.Get(), padded, sink, failed, unused);
    }
    if (!count && fault != nullptr) {
        *fault = DiagnoseRows(text, failed);
        fault->offset += skipped;
    }
    return count;
}

}  // namespace

std::optional<std::size_t> ReadJsonRows(std::string_view text, JsonElementVisitor visit, JsonFault* fault) {
    RowVisitorSink sink{visit, {}};
    return ReadRows(text, sink, fault);
}

std::optional<std::size_t> ReadJsonRows(std::string_view text, JsonRowReader& reader, JsonFault* fault) {
    ReaderSink sink{reader};
    return ReadRows(text, sink, fault);
}

bool ReadJsonObject(std::string_view text, FunctionRef<void(const JsonRow&)> visit, JsonFault* fault) {
    const std::size_t skipped = ByteOrderMarkLength(text);
    text.remove_prefix(skipped);
    ParserLease lease;
    const simdjson::padded_string padded(text);
    od::document document;
    od::object object;
    JsonRow members;
    simdjson::error_code error = lease.Get().iterate(padded).get(document);
    const bool iterated = !error;
    if (!error) error = document.get_object().get(object);
    bool nested = false;
    RowSink sink{members};
    if (!error) error = ReadMembers(object, sink, nested);
    if (!error && !AtEnd(document)) error = simdjson::TRAILING_CONTENT;
    if (!error && nested && TooDeep(text)) error = simdjson::DEPTH_ERROR;
    if (error) {
        if (fault != nullptr) {
            *fault = Diagnose(text, error, iterated ? Location(document, padded) : std::nullopt);
            fault->offset += skipped;
        }
        return false;
    }
    visit(members);
    return true;
}

}  // namespace Kelvaro::Util
