#include "dunvarra/TorvinExtension_Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Random.h"
#include "engine/io/Log.h"
#include "kelvaro/util/NumericalUtil.h"

namespace Dunvarra::TorvinExtension {

using Engine::BigInt;
namespace NumberFormat = Engine::NumberFormat;

namespace {
constexpr std::string_view UnitLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// 'A' gives 1 and 'Z' 26, so there is no zero digit; the letter must be a capital.
int LetterValue(char letter) {
    return letter - 'A' + 1;
}

// Last letter 3 per step, second-last 78 per step, any further letter 3 per step: with one or two
// letters this is the exponent of the unit's place in DigitUnits.
std::int64_t UnitExponent(std::string_view unit) {
    // The unit must not be empty, or count - 1 wraps. For "BC" the sum is 3 * 3 + 78 * 2 = 165,
    // which is 1000^55, and "BC" is at index 54 of the unit names.
    const std::size_t count = unit.size();
    std::int64_t exponent = 3 * LetterValue(unit[count - 1]);
    if (count >= 2) exponent += 78 * LetterValue(unit[count - 2]);
    for (std::size_t i = 0; i + 2 < count; ++i)
        exponent += 3 * LetterValue(unit[i]);
    return exponent;
}

// "2.5" with unit "A": the digits without the point, scaled by the unit less the fraction digits.
// More fraction digits than the unit's exponent leave the digits unscaled (1.2345A is 12345).
std::optional<BigInt> ParseWithUnit(std::string_view number, std::string_view unit) {
    // For "2.5A" the exponent starts at 3 and drops to 2 for the one fraction digit, so "25" times
    // 10^2 gives 2500.
    std::int64_t exponent = UnitExponent(unit);
    std::string digits(number);
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) {
        exponent -= static_cast<std::int64_t>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    std::optional<BigInt> value = BigInt::Parse(digits);
    // The test also keeps a negative exponent from turning into a huge unsigned power.
    if (value && exponent > 0) *value *= BigInt::Pow10(static_cast<unsigned>(exponent));
    return value;
}

// Length of the decimal text, sign included: the ratio below cuts text lengths.
std::size_t TextLength(const BigInt& value) {
    return value.DigitCount() + (value.Sign() < 0 ? 1 : 0);
}

// The value must fit int64; EstimateRate passes numbers of at most nine characters.
float ToFloat(const BigInt& value) {
    return static_cast<float>(value.ToInt64());
}

// mult * 10000 truncated the way a saturating float-to-int32 cast does (NaN gives 0).
std::int32_t FactorInTenThousandths(float mult) {
    // The range is tested before the cast because converting an out-of-range float is undefined.
    // The upper bound is 2^31, as the int32 maximum itself has no exact float.
    const float scaled = mult * 10000.0f;
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (scaled <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

// Rows stand in ascending order of `below`, and the first one above the count wins. `fractional`
// selects float division, so that the pattern has decimals to show; the other rows divide as
// integers and cut.
struct CounterRow {
    int below;
    std::string_view pattern;
    int divisor;
    bool fractional;
};

// The last row takes every count the others do not.
constexpr std::array<CounterRow, 7> CounterRows{{
    {1000, "{0:0}", 1, false},
    {10000, "{0:0.00}K", 1000, true},
    {100000, "{0:0.0}K", 1000, true},
    {1000000, "{0:0}K", 1000, false},
    {10000000, "{0:0.00}M", 1000000, true},
    {100000000, "{0:0.0}M", 1000000, true},
    {std::numeric_limits<int>::max(), "{0:0}M", 1000000, false},
}};

std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    // Without this return, substr would throw for text that is all blanks.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<float> ParseFloat(std::string_view text) {
    text = TrimAscii(text);
    // from_chars takes a minus sign but no plus, so the plus is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "12x" is refused, not read as 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Works from the plain text, so an argument holding numeric text is grouped too. The number passes
// through a float, which holds every integer exactly only up to 2^24.
std::string GroupedNumber(const NumberFormat::Argument& value) {
    const std::string text = NumberFormat::PlainText(value);
    const std::optional<float> number = ParseFloat(text);
    if (!number) {
        Engine::Log::Error(fmt::format("[SetFormat] Not a float number: \"{}\"", text));
        return text;
    }
    return NumberFormat::Format("{0:#,###0}", *number);
}
}  // namespace

// The same 702 names as the maker's list; only the text past the end differs.
const std::vector<std::string>& DigitUnits() {
    return Program::Helper::NumericalUtil::Units();
}

std::string_view GetDigitUnit(int index) {
    if (index < 0) return {};
    if (static_cast<std::size_t>(index) >= DigitUnits().size()) return "??";
    return DigitUnits()[static_cast<std::size_t>(index)];
}

BigInt ToBigInt(std::string_view text) {
    if (text.empty()) return 0;
    // npos + 1 wraps to 0 when the text is nothing but letters.
    const std::size_t unitStart = text.find_last_not_of(UnitLetters) + 1;
    // Tested before any scaling, so the exponent cannot exceed that of "ZZZ", 78 + 2028 + 78 =
    // 2184.
    if (text.size() - unitStart > MaximumUnitLetters) {
        Engine::Log::Error(
            fmt::format("Error! [ToBigInt] \"{}...\" carries {} unit letters; at most {} are read",
                        text.substr(0, std::min<std::size_t>(unitStart + MaximumUnitLetters + 1, 40)),
                        text.size() - unitStart, MaximumUnitLetters));
        return 0;
    }
    std::optional<BigInt> value = unitStart == text.size()
                                      ? BigInt::Parse(text)
                                      : ParseWithUnit(text.substr(0, unitStart), text.substr(unitStart));
    if (!value) {
        Engine::Log::Error(fmt::format("Error! [ToBigInt] Not a number: \"{}\"", text));
        return 0;
    }
    return std::move(*value);
}

// Multiplies before dividing so that the fraction counts: 7 at 0.5 is 7 * 5000 / 10000 = 3, where
// dividing first would give 0.
BigInt EstimateMultiply(const BigInt& value, float mult) {
    return value * FactorInTenThousandths(mult) / 10000;
}

namespace {
// A power of ten, with its leading bits as a double (mantissa in [0.5, 1) and exponent).
struct PowerOfTen {
    mpz_class value;
    double mantissa;
    long exponent;
};

// Powers of ten made once each and kept, and the quotients' storage, reused by every call: a
// crowded stage shows hundreds of damage numbers a second and updates dozens of health bars.
struct DigitScratch {
    std::vector<PowerOfTen> powers;
    mpz_class quotient;
    mpz_class head, tail;  // EstimateRate's
    std::string small;

    const PowerOfTen& Power(std::size_t exponent) {
        while (powers.size() <= exponent) {
            PowerOfTen next{powers.empty() ? mpz_class(1) : mpz_class(powers.back().value * 10), 0.0, 0};
            next.mantissa = mpz_get_d_2exp(&next.exponent, next.value.get_mpz_t());
            powers.push_back(std::move(next));
        }
        return powers[exponent];
    }
};

DigitScratch& Scratch() {
    static DigitScratch scratch;
    return scratch;
}
}  // namespace

float EstimateRate(const BigInt& cur, const BigInt& total) {
    if (cur > total) {
        Engine::Log::Error("Error! [EstimateRate] Total값이 curValue 보다 큽니다!!");
        return -1.0f;
    }
    constexpr std::size_t KeptLength = 9;
    const std::size_t longest = std::max(TextLength(cur), TextLength(total));
    if (longest <= KeptLength) return ToFloat(cur) / ToFloat(total);
    // Cutting trailing digits off the text is truncating division by a power of ten; the
    // quotients (nine digits at most) go to kept storage, so a health bar's update allocates nothing.
    DigitScratch& scratch = Scratch();
    const mpz_class& divisor = scratch.Power(longest - KeptLength).value;
    mpz_tdiv_q(scratch.head.get_mpz_t(), cur.Mpz().get_mpz_t(), divisor.get_mpz_t());
    mpz_tdiv_q(scratch.tail.get_mpz_t(), total.Mpz().get_mpz_t(), divisor.get_mpz_t());
    const auto head = static_cast<float>(mpz_get_si(scratch.head.get_mpz_t()));
    const auto tail = static_cast<float>(mpz_get_si(scratch.tail.get_mpz_t()));
    return head / (tail == 0.0f ? 1.0f : tail);
}

std::string ToDigitString(const BigInt& value) {
    std::string text;
    WriteDigitString(value, text);
    return text;
}

namespace {
// The quotient of `number` by `power`, when its leading bits decide it: both are known to 53 bits,
// so the ratio is within a few 1e-12 of the true one, and only a ratio that close to a whole
// number (a number right at a power of ten) needs the division.
std::optional<unsigned> QuotientFromLeadingBits(mpz_srcptr number, const PowerOfTen& power) {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, number);
    const double ratio = std::ldexp(mantissa / power.mantissa, static_cast<int>(exponent - power.exponent));
    const double whole = std::floor(ratio);
    if (ratio - whole < 1e-9 || whole + 1.0 - ratio < 1e-9) return std::nullopt;
    return static_cast<unsigned>(whole);
}

// The first three digits of `number` (at least 1000) and its digit count, without the whole
// decimal text. GMP's digit count n is exact or one too many, so the quotient by 10^(n - 4) has
// four digits or three, which tells which; the correction is then a division of that small
// quotient. The quotient comes from the leading bits, or from a division into a kept mpz_t.
std::pair<unsigned, std::size_t> LeadingDigits(mpz_srcptr number) {
    DigitScratch& scratch = Scratch();
    const std::size_t estimate = mpz_sizeinbase(number, 10);
    const PowerOfTen& power = scratch.Power(estimate - 4);
    unsigned leading = 0;
    if (const std::optional<unsigned> quick = QuotientFromLeadingBits(number, power)) {
        leading = *quick;
    } else {
        mpz_ptr quotient = scratch.quotient.get_mpz_t();
        mpz_tdiv_q(quotient, number, power.value.get_mpz_t());
        leading = static_cast<unsigned>(mpz_get_ui(quotient));
    }
    if (leading >= 1000) return {leading / 10, estimate};
    return {leading, estimate - 1};
}
}  // namespace

void WriteDigitString(const BigInt& value, std::string& text) {
    const mpz_srcptr number = value.Mpz().get_mpz_t();
    if (mpz_cmp_ui(number, 1000) < 0) {
        // Below 1000 the number is shown whole (a negative one may be long).
        std::string& digits = Scratch().small;
        const std::size_t room = mpz_sizeinbase(number, 10) + 2;  // a sign and the terminator
        if (digits.size() < room) digits.resize(room);
        text.assign(mpz_get_str(digits.data(), 10, number));
        return;
    }
    const auto [leading, digits] = LeadingDigits(number);
    const std::array<char, 3> head{static_cast<char>('0' + leading / 100),
                                   static_cast<char>('0' + leading / 10 % 10),
                                   static_cast<char>('0' + leading % 10)};
    const std::size_t magnitude = digits - 1;
    const std::size_t point = magnitude % 3 + 1;
    text.assign(head.data(), point);
    if (point < head.size()) {
        text += '.';
        text.append(head.data() + point, head.size() - point);
    }
    const std::size_t unit = std::min(magnitude / 3 - 1, DigitUnits().size());
    text += GetDigitUnit(static_cast<int>(unit));
}

std::string To1000KFormat(int count) {
    // The search stops before the last row, so a miss yields that row and not an invalid iterator;
    // the int maximum needs this. Negative counts match the first row and are shown in full.
    const CounterRow& row = *std::find_if(CounterRows.begin(), CounterRows.end() - 1,
                                          [count](const CounterRow& r) { return count < r.below; });
    if (row.fractional)
        return NumberFormat::Format(row.pattern, static_cast<float>(count) / static_cast<float>(row.divisor));
    return NumberFormat::Format(row.pattern, count / row.divisor);
}

std::string SetFormat(const NumberFormat::Argument& value, TextFormatType type) {
    switch (type) {
        // Only the sign is appended, with no scaling by 100: 25 becomes "25%".
        case TextFormatType::Percent:
            return NumberFormat::PlainText(value) + "%";
        case TextFormatType::Percent_F1:
            return NumberFormat::Format("{0:f1}%", value);
        case TextFormatType::AtkSpd:
            return NumberFormat::Format("{0:f2}/s", value);
        case TextFormatType::Number:
            return GroupedNumber(value);
        case TextFormatType::Number_F1:
            return NumberFormat::Format("{0:f1}", value);
        case TextFormatType::Number_F2:
            return NumberFormat::Format("{0:f2}", value);
    }
    return NumberFormat::PlainText(value);
}

std::string_view GetStringCode(int gunType) {
    constexpr std::array<std::string_view, 5> codes{"HG", "SG", "AR", "SMG", "RF"};
    if (gunType < 0 || static_cast<std::size_t>(gunType) >= codes.size()) return {};
    return codes[static_cast<std::size_t>(gunType)];
}

bool IsNullStr(std::optional<std::string_view> text) {
    if (!text) return true;
    const std::string_view trimmed = TrimAscii(*text);
    constexpr std::string_view null = "null";
    // The four-iterator std::equal also compares lengths, so "nullable" does not match.
    return trimmed.empty() ||
           std::equal(trimmed.begin(), trimmed.end(), null.begin(), null.end(),
                      [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower; });
}

Engine::Color ParseColor_Hex(std::string_view hex) {
    return ParseColor_Hex(hex, 1.0f);
}

Engine::Color ParseColor_Hex(std::string_view hex, float a) {
    std::uint32_t rgb = 0;
    // With base 16, from_chars accepts neither "#" nor "0x", so a prefixed colour counts as
    // invalid.
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
    if (hex.empty() || error != std::errc{} || end != hex.data() + hex.size()) {
        Engine::Log::Error(fmt::format("[ParseColor_Hex] Not a hex colour: \"{}\"", hex));
        // A partial read such as "12G" has already stored 0x12, hence the reset; alpha stays `a`.
        rgb = 0;
    }
    // "FF8000" gives 1, 128 / 255 and 0. Eight digits also parse, and their top byte is ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), a};
}

// A rate of 0 or less never passes and one above 1 always does, yet each call still uses up a
// draw.
bool RateCheck(float rate) {
    return Engine::Random::Value() < rate;
}

}  // namespace Dunvarra::TorvinExtension
