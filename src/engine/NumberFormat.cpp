/*
 * Turns a value into text by way of Decimal, a string of decimal digits plus the place of the
 * point, so that rounding and padding work on characters and not on binary fractions. Format scans
 * the pattern and hands the inside of a placeholder to Placeholder, which parses it into a Spec
 * and lets FormatWithSpec choose between PlainText and FixedText. Integers enter through
 * FromIntegerText and floats through FromFloating; both end in StripTrailingZeros, so zero has a
 * single form, no digits and point 0.
 */
#include "engine/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "engine/io/Log.h"

namespace Engine::NumberFormat {

namespace {
// A finite decimal: the digits (no leading or trailing zeros; none for zero) with `point` of them
// before the decimal point. `point` may be negative or larger than the digit count.
struct Decimal {
    // Can stay set on a value that has rounded to zero; FixedText then leaves the sign out.
    bool negative = false;
    std::string digits;
    // 1234.5 is "12345" with point 4, 1200 is "12" with point 4, and 0.05 is "5" with point -1.
    int point = 0;
};

// What a placeholder asks for: the plain text, or fixed decimals with optional groups.
struct Spec {
    // When set, the other fields are not read.
    bool plain = false;
    int decimals = 0;
    // The default serves the "f" formats, which show 0.5 as "0.50"; ParseCustomSpec counts up from
    // 0 instead.
    int minIntegerDigits = 1;
    bool grouping = false;
};

// .NET switches a float's plain text to E notation past this many integer digits (a double's at 15).
constexpr int FloatPlainDigits = 9;
constexpr int DoublePlainDigits = 15;

// The point stays put while digits remain, because it counts from the front; only zero needs it
// reset.
void StripTrailingZeros(Decimal& value) {
    const std::size_t last = value.digits.find_last_not_of('0');
    value.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (value.digits.empty()) value.point = 0;
}

Decimal FromIntegerText(std::string_view text) {
    Decimal value;
    value.negative = !text.empty() && text.front() == '-';
    if (value.negative) text.remove_prefix(1);
    value.digits.assign(text);
    value.point = static_cast<int>(value.digits.size());
    StripTrailingZeros(value);
    return value;
}

// Templated so that a float keeps its own shortest digits: 0.1f gives "1", while widening it to
// double first would bring out many more. Callers must turn away NaN and infinities, whose text
// has no exponent to parse.
template <typename Float>
Decimal FromFloating(Float number) {
    // The shortest round-trip digits come out as "-d.ddde+XX".
    std::array<char, 64> buffer{};
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific)
            .ptr;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    Decimal value;
    value.negative = text.front() == '-';
    if (value.negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e))
        if (c != '.') value.digits += c;
    std::string_view exponent = text.substr(e + 1);
    // std::from_chars accepts a leading '-' but not a '+'.
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // Scientific text has one digit before its point, so "1.2345e+03" gives point 4.
    value.point = power + 1;
    StripTrailingZeros(value);
    return value;
}

std::string NonFiniteText(double number) {
    if (std::isnan(number)) return "NaN";
    return number < 0 ? "-Infinity" : "Infinity";
}

std::string GeneralText(const Decimal& value, int plainDigits) {
    if (value.digits.empty()) return "0";
    const int count = static_cast<int>(value.digits.size());
    std::string text = value.digits;
    // As a float, 1e9 has point 10, past the limit of 9, and becomes "1E+09". At the small end
    // 0.0001 has point -3 and stays plain, while 0.00001 becomes "1E-05". Taking the digit count
    // into the limit keeps a 17-digit whole double in full.
    if (value.point > std::max(count, plainDigits) || value.point < -3) {
        if (count > 1) text.insert(1, 1, '.');
        const int exponent = value.point - 1;
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (value.point <= 0) {
        // "0." and the zeros after the point go in front; the first inserted zero becomes the point.
        text.insert(0, static_cast<std::size_t>(2 - value.point), '0');
        // For 0.05 the text is "0005" by now and turns into "0.05".
        text[1] = '.';
    } else if (value.point < count) {
        text.insert(static_cast<std::size_t>(value.point), 1, '.');
    } else {
        text.append(static_cast<std::size_t>(value.point - count), '0');
    }
    if (value.negative) text.insert(0, 1, '-');
    return text;
}

// Rounds half away from zero to `decimals` places; the magnitude decides, the sign just follows.
void RoundToDecimals(Decimal& value, int decimals) {
    // The number of leading digits that survive: 1.235 to two places keeps 1 + 2 = 3 of "1235",
    // and the '5' after them rounds "123" up to "124".
    const int keep = value.point + decimals;
    if (keep >= static_cast<int>(value.digits.size())) return;
    // The first digit lies beyond the one that decides, as for 0.004 to one place, so the value is
    // below half a step. A keep of exactly 0 must go on, since 0.6 to no places still rounds up to
    // 1.
    if (keep < 0) {
        value.digits.clear();
        value.point = 0;
        return;
    }
    const bool roundUp = value.digits[static_cast<std::size_t>(keep)] >= '5';
    value.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && value.digits[static_cast<std::size_t>(i)] == '9'; --i)
            value.digits[static_cast<std::size_t>(i)] = '0';
        // The carry ran off the front, or no digit was kept. 9.99 to one place goes from "99" to
        // "00" to "100" with point 2, which reads 10.0.
        if (i < 0) {
            value.digits.insert(value.digits.begin(), '1');
            ++value.point;
        } else {
            ++value.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(value);
}

// Positions outside the digits are the zeros that Decimal leaves out, on either side.
char DigitAt(const Decimal& value, int position) {
    const bool inside = position >= 0 && position < static_cast<int>(value.digits.size());
    return inside ? value.digits[static_cast<std::size_t>(position)] : '0';
}

std::string FixedText(Decimal value, const Spec& spec) {
    RoundToDecimals(value, spec.decimals);
    std::string integer;
    // Values below 1 have a point of 0 or less and add nothing here; their leading "0" comes from
    // the padding that follows.
    for (int i = 0; i < value.point; ++i)
        integer += DigitAt(value, i);
    if (static_cast<int>(integer.size()) < spec.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(spec.minIntegerDigits) - integer.size(), '0');
    if (spec.grouping) {
        // Working from the right keeps the positions still to come valid: 1234567 becomes
        // "1234,567", then "1,234,567".
        for (std::size_t at = integer.size(); at > 3; at -= 3)
            integer.insert(at - 3, 1, ',');
    }
    // Tested after rounding, so -0.004 to two places shows "0.00" without a sign.
    std::string text = value.negative && !value.digits.empty() ? "-" + integer : integer;
    if (spec.decimals > 0) text += '.';
    // The position may start below zero: for 0.05, positions -1 and 0 give '0' and '5'.
    for (int i = 0; i < spec.decimals; ++i)
        text += DigitAt(value, value.point + i);
    return text;
}

std::string FormatWithSpec(const Argument& argument, const Spec& spec) {
    if (spec.plain) return PlainText(argument);
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(value)) return NonFiniteText(value);
                return FixedText(FromFloating(value), spec);
            } else if constexpr (std::is_same_v<T, BigInt>) {
                // Going through decimal text keeps every digit, however large the number is.
                return FixedText(FromIntegerText(value.ToString()), spec);
            } else {
                return FixedText(FromIntegerText(std::to_string(value)), spec);
            }
        },
        argument);
}

std::optional<Spec> ParseFixedSpec(std::string_view precision) {
    if (precision.empty()) return Spec{.decimals = 2};
    // Two digits at most, which caps the request at 99 decimals.
    if (precision.size() > 2 ||
        !std::all_of(precision.begin(), precision.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int decimals = 0;
    std::from_chars(precision.data(), precision.data() + precision.size(), decimals);
    return Spec{.decimals = decimals};
}

std::optional<Spec> ParseCustomSpec(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::string_view integer = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (dot != std::string_view::npos &&
        (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos))
        return std::nullopt;
    // A trailing ',' would mean "divide by 1000" and '#' after '0' means nothing useful: neither is taken.
    if (integer.empty() || integer.back() != '0') return std::nullopt;
    // "00.0" gives two integer digits and one decimal; "#,###0" gives one integer digit with
    // grouping.
    Spec spec{.decimals = static_cast<int>(fraction.size()), .minIntegerDigits = 0};
    for (const char c : integer) {
        if (c == '0') {
            ++spec.minIntegerDigits;
        } else if (c == ',') {
            // Where the comma stands makes no difference: groups are of three digits regardless.
            spec.grouping = true;
        } else if (c != '#' || spec.minIntegerDigits > 0) {
            return std::nullopt;
        }
    }
    return spec;
}

std::optional<Spec> ParseSpec(std::string_view text) {
    if (text.empty()) return Spec{.plain = true};
    if (text.front() == 'f' || text.front() == 'F') return ParseFixedSpec(text.substr(1));
    return ParseCustomSpec(text);
}

std::string Placeholder(std::string_view inside, std::string_view pattern, const Argument& argument) {
    std::optional<Spec> spec;
    if (inside == "0") spec = Spec{.plain = true};
    if (inside.starts_with("0:")) spec = ParseSpec(inside.substr(2));
    // Reached both by an index other than 0, as in "{1}", and by a format that did not parse. Only
    // this placeholder falls back; the text around it is kept.
    if (!spec) {
        Log::Error(
            fmt::format("[NumberFormat] Unsupported placeholder \"{{{}}}\" in \"{}\"", inside, pattern));
        return PlainText(argument);
    }
    return FormatWithSpec(argument, *spec);
}
}  // namespace

std::string PlainText(const Argument& argument) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(value)) return NonFiniteText(value);
                // The type sets the limit for E notation: 1e10 reads "1E+10" as a float but
                // "10000000000" as a double.
                return GeneralText(FromFloating(value),
                                   std::is_same_v<T, float> ? FloatPlainDigits : DoublePlainDigits);
            } else if constexpr (std::is_same_v<T, BigInt>) {
                return value.ToString();
            } else {
                return std::to_string(value);
            }
        },
        argument);
}

std::string Format(std::string_view pattern, const Argument& argument) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Doubled braces must be tested first, or the "{{" of "{{0}}" would be taken for the start
        // of a placeholder.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            text += c;
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (c == '}' || (c == '{' && close == std::string_view::npos)) {
            Log::Error(fmt::format("[NumberFormat] Unbalanced brace in \"{}\"", pattern));
            // Drops whatever text was built so far, literal parts included.
            return PlainText(argument);
        }
        if (c == '{') {
            text += Placeholder(pattern.substr(i + 1, close - i - 1), pattern, argument);
            i = close + 1;
            continue;
        }
        text += c;
        ++i;
    }
    return text;
}

}  // namespace Engine::NumberFormat
