#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/TextFormatType.h"
#include "engine/BigInt.h"
#include "engine/Color.h"
#include "engine/NumberFormat.h"

// Game numbers, their letter-unit notation (1.5A = 1500, 12C = 12 * 10^9) and display formats.
namespace Dunvarra::TorvinExtension {

/// The 702 unit names "A".."Z", "AA".."ZZ"; name i stands for 1000^(i + 1).
const std::vector<std::string>& DigitUnits();

/// The unit name of `index`; "??" past the list, the empty text below 0.
std::string_view GetDigitUnit(int index);

/// The longest unit ToBigInt reads. The unit names end at two letters ("ZZ"); a third keeps the
/// old spelling of a few tables readable, and the bound keeps a hostile unit from costing a number
/// of millions of digits.
inline constexpr std::size_t MaximumUnitLetters = 3;

/// Reads a table number: plain ("-1500") or with a unit ("2.5A" = 2500, "12BC"). The empty text is
/// 0; any other text that is not a number, or whose unit is longer than MaximumUnitLetters, logs
/// an error and gives 0.
Engine::BigInt ToBigInt(std::string_view text);

/// value * mult with mult cut to four decimal places (saturating beyond the int32 range of
/// mult * 10000), truncated toward zero.
Engine::BigInt EstimateMultiply(const Engine::BigInt& value, float mult);
/// The same into `result`, reusing its storage and the factor's: for a path as hot as the damage
/// of every hit, where building new numbers would allocate each time.
void EstimateMultiplyInto(const Engine::BigInt& value, float mult, Engine::BigInt& result);

/// cur / total in single precision from their leading nine digits; -1 with an error log when
/// cur > total; NaN for 0 / 0.
float EstimateRate(const Engine::BigInt& cur, const Engine::BigInt& total);

/// Three significant digits, cut, with a unit: 1234 -> "1.23A", 12345678 -> "12.3B". Values below
/// 1000, negative ones included, are shown in full.
std::string ToDigitString(const Engine::BigInt& value);
/// ToDigitString written into `text`, reusing its storage: once warm it allocates nothing (a
/// crowded stage shows hundreds of damage numbers a second).
void WriteDigitString(const Engine::BigInt& value, std::string& text);

/// A counter shortened with "K" or "M": 999 -> "999", 1234 -> "1.23K", 123999 -> "123K".
std::string To1000KFormat(int count);

/// The value shown as `type` asks: a percentage, an attack speed "/s", a grouped or fixed number.
std::string SetFormat(const Engine::NumberFormat::Argument& value, TextFormatType type);

/// The short weapon-kind code of a gun type (0 "HG" .. 4 "RF"); the empty text for others.
std::string_view GetStringCode(int gunType);

/// True for no text, and for a text that is blank or "null" in any letter case once trimmed.
bool IsNullStr(std::optional<std::string_view> text);

/// The colour of hex text "RRGGBB" (no prefix), alpha 1; invalid text logs an error and gives black.
Engine::Color ParseColor_Hex(std::string_view hex);
/// The same with alpha `a`.
Engine::Color ParseColor_Hex(std::string_view hex, float a);

/// Draws one uniform random value in [0, 1] and tells whether it is below `rate`.
bool RateCheck(float rate);

}  // namespace Dunvarra::TorvinExtension
