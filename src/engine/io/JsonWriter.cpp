/*
 * Builds JSON by appending to one string, while a stack of open containers and a few flags decide
 * whether each call is allowed at that point. Scalars and containers alike pass through
 * BeginValue, which checks the place, adds the comma an array element needs and updates the flags;
 * Key does the same work for object members. A refused call ends in Fail, which logs it and leaves
 * the text as it was. Nothing here clears the failure again, so one misplaced call is enough to
 * make Ok() false at the end.
 */
#include "engine/io/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/io/Utf8.h"

namespace Engine {

namespace {
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
    }
}

bool NeedsEscape(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        if (NeedsEscape(c)) {
            AppendEscaped(out, c);
            text.remove_prefix(1);
            continue;
        }
        // A length of 0 is taken as an invalid sequence. Just one byte is dropped then, so reading
        // resumes at the very next byte and valid text after a bad one survives.
        const std::size_t length = Utf8SequenceLength(text, 0);
        if (length == 0) {
            out += ReplacementCharacter;
            text.remove_prefix(1);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    out += '"';
}

bool SkipDigits(std::string_view& text) {
    // find_first_not_of returns npos when the text is all digits; min turns that into the full
    // length, so "123" counts 3.
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    // A leading zero must stand alone: "012" leaves "12" behind, which the final empty() check
    // refuses.
    if (text.starts_with('0'))
        text.remove_prefix(1);
    else if (!SkipDigits(text))
        return false;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        if (!SkipDigits(text)) return false;
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
        if (!SkipDigits(text)) return false;
    }
    return text.empty();
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
    // The longest 64-bit integer takes 20 characters and the longest shortest-form double 24, so
    // to_chars has room and its error code needs no check.
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// JSON has no NaN or infinity; null is what readers commonly expect in their place.
template <typename Floating>
void AppendFloating(std::string& out, Floating value) {
    if (std::isfinite(value))
        AppendNumber(out, value);
    else
        out += "null";
}
}  // namespace

JsonWriter& JsonWriter::BeginObject() {
    return Open(Scope::Object, '{');
}
JsonWriter& JsonWriter::EndObject() {
    return Close(Scope::Object, '}');
}
JsonWriter& JsonWriter::BeginArray() {
    return Open(Scope::Array, '[');
}
JsonWriter& JsonWriter::EndArray() {
    return Close(Scope::Array, ']');
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    // Refuses a key at the top level, inside an array, or directly after another key that still
    // waits for its value.
    if (_open.empty() || _open.back() != Scope::Object || _keyWritten)
        return Fail(fmt::format("a key (\"{}\") is only allowed where an object expects a member", name));
    // In an object the comma belongs before the key, so BeginValue adds none between a key and its
    // value.
    if (_needsComma) _text += ',';
    AppendJsonString(_text, name);
    _text += ':';
    _keyWritten = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    if (BeginValue("a string")) AppendJsonString(_text, text);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    if (BeginValue("a number")) AppendNumber(_text, value);
    return *this;
}

JsonWriter& JsonWriter::UInt(std::uint64_t value) {
    if (BeginValue("a number")) AppendNumber(_text, value);
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    if (BeginValue("a number")) AppendFloating(_text, value);
    return *this;
}

JsonWriter& JsonWriter::Float(float value) {
    if (BeginValue("a number")) AppendFloating(_text, value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    if (BeginValue("a boolean")) _text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    if (BeginValue("null")) _text += "null";
    return *this;
}

JsonWriter& JsonWriter::RawNumber(std::string_view digits) {
    // Checked before BeginValue, so that a malformed number leaves a waiting key still waiting and
    // the flags unchanged.
    if (!IsJsonNumber(digits)) return Fail(fmt::format("\"{}\" is not a JSON number", digits));
    if (BeginValue("a number")) _text += digits;
    return *this;
}

// Decides whether a value may start here and does the bookkeeping for it. On false the caller must
// append nothing. The root is accepted once; _hasRoot then stays set and turns down a second one.
bool JsonWriter::BeginValue(const char* what) {
    if (_open.empty()) {
        if (_hasRoot) {
            Fail(fmt::format("{} after the top-level value", what));
            return false;
        }
        _hasRoot = true;
        return true;
    }
    if (_open.back() == Scope::Object) {
        if (!_keyWritten) {
            Fail(fmt::format("{} inside an object needs a key first", what));
            return false;
        }
        // The value uses up the key, which lets Key accept the next member.
        _keyWritten = false;
    } else if (_needsComma) {
        _text += ',';
    }
    // A container's own members start without a comma; Open resets this after the bracket.
    _needsComma = true;
    return true;
}

JsonWriter& JsonWriter::Open(Scope scope, char bracket) {
    // A refused container is not pushed, so its End call is compared with whichever container is
    // open around it.
    if (!BeginValue(scope == Scope::Object ? "an object" : "an array")) return *this;
    _text += bracket;
    _open.push_back(scope);
    _needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Close(Scope scope, char bracket) {
    // A waiting key blocks the close, which would otherwise leave {"a":} in the text.
    if (_open.empty() || _open.back() != scope || _keyWritten)
        return Fail(fmt::format("'{}' does not close an open {}", bracket,
                                scope == Scope::Object ? "object" : "array"));
    _text += bracket;
    _open.pop_back();
    // There is one comma flag for all levels, so closing has to restore the parent's state. In
    // [[],1] the inner bracket cleared the flag; setting it here gives the 1 its comma.
    _needsComma = true;
    return *this;
}

JsonWriter& JsonWriter::Fail(std::string_view why) {
    Log::Error(fmt::format("JsonWriter: {}", why));
    _failed = true;
    return *this;
}

}  // namespace Engine
