/*
 * Reads numbers and booleans from text, checking the form strictly before std::from_chars converts
 * the digits. The public integer readers go through IntegerOr to ParseInteger, the real ones to
 * ParseReal, which has ScanReal check the form first. Both parsers trim, take the sign off
 * themselves and return nullopt on failure; only the outermost step turns that into the caller's
 * default. No state is kept and no text is copied, since the steps just narrow string_view bounds.
 */
#include "kelvaro/util/CollectionExtensions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

namespace Kelvaro::Util::CollectionExtensions {

namespace {

bool IsSpace(char c) {
    // The five control characters lie side by side in ASCII, 9 to 13, so one range test covers
    // them; std::isspace would depend on the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Removes a leading sign and tells whether it was '-'.
bool TakeSign(std::string_view& text) {
    // At most one sign is taken, so "+-5" leaves "-5", which the digit checks then refuse.
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// `from` may equal text.size(), as after the point in "5.", and the count is then 0.
std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // from_chars stops at the first foreign character and still reports success, so without this
    // check "12px" would read as 12.
    if (text.empty() || CountDigits(text, 0) != text.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    // Each kind is read as 64 unsigned bits first and narrowed below; with the digits already
    // checked, failure here means the number exceeds even that.
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{})
        return std::nullopt;
    if (!negative) {
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(magnitude);
    }
    // Zero is settled first because magnitude - 1 below would wrap, and because the unsigned kinds
    // refuse every other negative.
    if (magnitude == 0) return T{0};
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;
    } else {
        // The lowest value's magnitude is max + 1, one past what T holds; negating magnitude - 1 first
        // keeps every step inside the signed range.
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1u;
        // For int8_t the limit is 128: "-128" becomes 0 - 127 - 1 = -128, while "-129" is refused.
        if (magnitude > limit) return std::nullopt;
        return static_cast<T>(0 - static_cast<std::int64_t>(magnitude - 1u) - 1);
    }
}

// Checks digits [. digits] [e [sign] digits], with at least one digit in the mantissa, and returns
// the decimal exponent of the leading significant digit (0 for a value of zero).
std::optional<long> ScanReal(std::string_view text) {
    const std::size_t whole = CountDigits(text, 0);
    std::size_t at = whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = CountDigits(text, at + 1);
        at += 1 + fraction;
    }
    // Refuses texts such as "." or "e5", which have no mantissa digit.
    if (whole + fraction == 0) return std::nullopt;
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::string_view rest = text.substr(at + 1);
        const bool negative = TakeSign(rest);
        const std::size_t digits = CountDigits(rest, 0);
        if (digits == 0) return std::nullopt;
        // Far past any float's range; capping keeps the sum below from overflowing.
        for (std::size_t i = 0; i < digits && exponent < 100000; ++i)
            exponent = exponent * 10 + (rest[i] - '0');
        if (negative) exponent = -exponent;
        // `rest` is a tail of text that may have lost its sign, so its remaining length gives the
        // place where the exponent digits begin.
        at = text.size() - rest.size() + digits;
    }
    if (at != text.size()) return std::nullopt;
    const std::string_view digits = text.substr(0, whole + (fraction > 0 ? 1 + fraction : 0));
    const std::size_t lead = digits.find_first_not_of("0.");
    if (lead == std::string_view::npos) return 0L;
    // "12.5" has lead 0 and whole 2, giving 1 as in 1.25e1; "0.005" has lead 4 and whole 1, giving
    // -3 as in 5e-3.
    const long position =
        lead < whole ? static_cast<long>(whole - lead) - 1 : -static_cast<long>(lead - whole);
    return position + exponent;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    // The sign must go before the conversion, since from_chars takes no leading '+'.
    const bool negative = TakeSign(text);
    const std::optional<long> magnitude = ScanReal(text);
    if (!magnitude) return std::nullopt;
    T value{};
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // "1e999" has magnitude 999 and fails; "1e-999" has -999 and becomes zero.
    if (error == std::errc::result_out_of_range) {
        // Both ends report out of range; only the large end is a failure, the small one is zero.
        if (*magnitude >= 0) return std::nullopt;
        value = T{0};
    } else if (error != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Only `text` is folded, so `lowerWord` must already be lower case. Passing both ends makes texts
// of different lengths unequal instead of reading past the shorter one.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(), [](char c, char w) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == w;
    });
}

// T is deduced from the default, so a reader's parameter type alone decides the range it accepts.
template <typename T>
T IntegerOr(std::string_view text, T defaultValue) {
    return ParseInteger<T>(text).value_or(defaultValue);
}

}  // namespace

int IntValue(std::string_view text, int defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::int8_t SByteValue(std::string_view text, std::int8_t defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::int16_t ShortValue(std::string_view text, std::int16_t defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::int64_t LongValue(std::string_view text, std::int64_t defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::uint8_t ByteValue(std::string_view text, std::uint8_t defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::uint16_t UShortValue(std::string_view text, std::uint16_t defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::uint32_t UIntValue(std::string_view text, std::uint32_t defaultValue) {
    return IntegerOr(text, defaultValue);
}
std::uint64_t ULongValue(std::string_view text, std::uint64_t defaultValue) {
    return IntegerOr(text, defaultValue);
}

float FloatValue(std::string_view text, float defaultValue) {
    return ParseReal<float>(text).value_or(defaultValue);
}
double DoubleValue(std::string_view text, double defaultValue) {
    return ParseReal<double>(text).value_or(defaultValue);
}

bool BoolValue(std::string_view text, bool defaultValue) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return defaultValue;
}

}  // namespace Kelvaro::Util::CollectionExtensions
