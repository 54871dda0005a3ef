#pragma once

#include <cstdint>
#include <string_view>

// Text readers for table and settings values: each returns the whole text read as its kind, or
// `defaultValue` when the text is not one. Accepted everywhere: ASCII whitespace (space, tab, line
// feed, vertical tab, form feed, carriage return) before and after. Numbers are read the same in
// every locale; a value outside the kind's range does not parse.
namespace Kelvaro::Util::CollectionExtensions {

/// Integers: an optional '+' or '-' and decimal digits, nothing else ("-0" is 0 for the unsigned kinds).
int IntValue(std::string_view text, int defaultValue = 0);
std::int8_t SByteValue(std::string_view text, std::int8_t defaultValue = 0);
std::int16_t ShortValue(std::string_view text, std::int16_t defaultValue = 0);
std::int64_t LongValue(std::string_view text, std::int64_t defaultValue = 0);
std::uint8_t ByteValue(std::string_view text, std::uint8_t defaultValue = 0);
std::uint16_t UShortValue(std::string_view text, std::uint16_t defaultValue = 0);
std::uint32_t UIntValue(std::string_view text, std::uint32_t defaultValue = 0);
std::uint64_t ULongValue(std::string_view text, std::uint64_t defaultValue = 0);

/// Reals: an optional sign, digits with an optional '.' (".5" and "5." included), an optional
/// exponent ("1e-3", "2E+8"). No digit-group commas, no hexadecimal, no infinity or NaN names.
/// A value too small for the kind reads as zero; one too large does not parse.
float FloatValue(std::string_view text, float defaultValue = 0.0f);
double DoubleValue(std::string_view text, double defaultValue = 0.0);

/// "true" or "false" in any letter case.
bool BoolValue(std::string_view text, bool defaultValue = false);

}  // namespace Kelvaro::Util::CollectionExtensions
