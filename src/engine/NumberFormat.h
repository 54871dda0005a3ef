#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/BigInt.h"

namespace Engine {

/// The composite number patterns of the game's texts, in the .NET style: "{0}", "{0:0}",
/// "{0:0.00}", "{0:#,###0}", "{0:f1}", with literal text around the placeholder ("{0:0.00}K").
/// Rounding is half away from zero and works on the shortest decimal text that reads back as the
/// same value, so a float is rounded as it reads (1.235f to two places gives "1.24").
namespace NumberFormat {

/// A value to format.
using Argument = std::variant<int, std::int64_t, float, double, std::string, BigInt>;

/// The value's text as "{0}" shows it: integers in full; floats and doubles as their shortest
/// round-trip text, without ".0" for whole numbers and in E notation when very large or small.
std::string PlainText(const Argument& value);

/// Fills every "{0}" or "{0:format}" of `pattern` with the value; "{{" and "}}" are literal braces.
/// Formats: "" (plain text), custom digits ("0", "00.0", "#,###0": one '0' per minimum integer
/// digit, ',' for thousands groups, ".0..." for fixed decimals) and "fN"/"FN" (N decimals, 2 when
/// N is left out). Text values ignore the format. An unsupported placeholder logs an error and shows
/// the plain text; unbalanced braces log an error and give the plain text alone.
std::string Format(std::string_view pattern, const Argument& value);

}  // namespace NumberFormat
}  // namespace Engine
