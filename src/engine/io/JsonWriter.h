#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Writes compact JSON (no spaces, no line breaks) front to back. Strings are escaped so that the
/// output is always valid JSON: quote, backslash and control characters are escaped, valid UTF-8
/// passes through, and each byte of an invalid UTF-8 sequence becomes U+FFFD.
/// A call out of place (a value where a key is due, an unmatched End, a malformed RawNumber) is
/// logged, ignored and makes Ok() false.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();

    /// The next member's name; inside an object every value must follow a key.
    JsonWriter& Key(std::string_view name);

    JsonWriter& String(std::string_view text);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& UInt(std::uint64_t value);
    /// The shortest text that reads back to the same value: 100.0 writes "100", 0.1 "0.1", 1e21
    /// "1e+21" (whichever of plain and exponent form is shorter). NaN and infinities write null.
    JsonWriter& Double(double value);
    /// As Double, but shortest for single precision: 0.1f writes "0.1".
    JsonWriter& Float(float value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    /// A number given as its JSON text, e.g. the full digits of a big integer, written unquoted.
    JsonWriter& RawNumber(std::string_view digits);

    /// The text written so far.
    const std::string& Text() const { return _text; }
    /// True when no call was out of place and every object and array has been closed.
    bool Ok() const { return !_failed && _open.empty() && _hasRoot; }

private:
    enum class Scope { Object, Array };

    bool BeginValue(const char* what);
    JsonWriter& Open(Scope scope, char bracket);
    JsonWriter& Close(Scope scope, char bracket);
    JsonWriter& Fail(std::string_view why);

    std::string _text;
    std::vector<Scope> _open;
    bool _keyWritten = false;
    bool _needsComma = false;
    bool _hasRoot = false;
    bool _failed = false;
};

}  // namespace Engine
