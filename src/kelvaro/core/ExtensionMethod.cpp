/*
 * Turns UTF-8 text into base64 over its UTF-16 little-endian bytes, and back. Encoding decodes the
 * text one code point at a time, writes one or two 16-bit units for each and packs the bytes into
 * base64; decoding runs the same stages in reverse. Damaged text does not fail but becomes U+FFFD,
 * while damaged base64 gives nullopt. A round trip is therefore exact only for valid UTF-8.
 */
#include "kelvaro/core/ExtensionMethod.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Kelvaro::Core::ExtensionMethod {

namespace {
constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NotBase64 = -1;

// Covers all 256 byte values, so a lookup needs no range check. '=' is not in the alphabet, so one
// standing among the data symbols is refused like any foreign character.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table)
        entry = NotBase64;
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> DecodeTable = MakeDecodeTable();

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one code point at `at` and moves past it; an invalid sequence gives U+FFFD for its first byte
// only, so that the bytes after it are read again (the usual "maximal subpart" rule, one per byte).
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return text[at++];
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, and leads above
    // 0xF4 because they would pass U+10FFFF. The minimum is the smallest value that needs this
    // length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    }
    // A sequence cut off by the end of the text is invalid too; this test keeps the loop below
    // within bounds.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(at + i))) {
            ++at;
            return Replacement;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the range. E0 80 80 decodes to 0, below
    // 0x800, so the lead gives one U+FFFD and each 80, read again as a lead, gives another.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return value;
}

// Expects a valid code point, since surrogates are not checked here; U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUnit(std::string& bytes, std::uint16_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

std::string ToUtf16Le(std::string_view text) {
    std::string bytes;
    // Enough for any input: no byte of UTF-8, valid or not, yields more than two bytes of output.
    bytes.reserve(text.size() * 2);
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        if (c < 0x10000) {
            AppendUnit(bytes, static_cast<std::uint16_t>(c));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its lower ten bits
            // DE00.
            AppendUnit(bytes, static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            AppendUnit(bytes, static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return bytes;
}

std::string FromUtf16Le(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t first = unit(at);
        if (first < 0x80) {
            text += static_cast<char>(first);
            continue;
        }
        const bool high = first >= 0xD800 && first <= 0xDBFF;
        const bool low = first >= 0xDC00 && first <= 0xDFFF;
        // The bound on at + 3 must come before the second unit is read. A pair advances four
        // bytes, two here and two in the loop header. An unpaired surrogate advances only two, so
        // the unit after it is still read by itself.
        if (high && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF) {
            AppendUtf8(text, 0x10000 + ((first - 0xD800) << 10) + (unit(at + 2) - 0xDC00));
            at += 2;
        } else {
            AppendUtf8(text, high || low ? Replacement : first);
        }
    }
    // An odd byte at the end is half a unit and becomes one U+FFFD.
    if (at < bytes.size()) AppendUtf8(text, Replacement);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    std::size_t at = 0;
    for (; at + 2 < bytes.size(); at += 3) {
        const std::uint32_t group = (byte(at) << 16) | (byte(at + 1) << 8) | byte(at + 2);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += Alphabet[(group >> shift) & 0x3F];
    }
    const std::size_t rest = bytes.size() - at;
    if (rest == 0) return out;
    // The missing bytes count as zero bits. "A" arrives as 41 00, making the group 0x410000 and
    // the output "QQA=".
    const std::uint32_t group = (byte(at) << 16) | (rest == 2 ? byte(at + 1) << 8 : 0);
    out += Alphabet[(group >> 18) & 0x3F];
    out += Alphabet[(group >> 12) & 0x3F];
    out += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
    out += '=';
    return out;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Whitespace is rare (only a hand-edited file has line breaks), so a copy without it is made only
// when there is some.
std::optional<std::string> FromBase64(std::string_view text) {
    // Declared outside the block because text becomes a view into it and is read until the end.
    std::string withoutSpace;
    if (std::any_of(text.begin(), text.end(), IsAsciiSpace)) {
        withoutSpace.reserve(text.size());
        for (const char c : text)
            if (!IsAsciiSpace(c)) withoutSpace += c;
        text = withoutSpace;
    }
    // Padding is required, so unpadded input is refused; empty input passes and gives no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Stops at two; a third '=' stays among the data symbols, where the table refuses it.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::size_t dataSymbols = text.size() - padding;
    // The exact size, so the indexed writes below fit: "QQA=" has 3 data symbols and 1 padding,
    // giving 0 + 2 bytes.
    std::string bytes(dataSymbols / 4 * 3 + (padding == 0 ? 0 : 3 - padding), '\0');
    std::size_t out = 0;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < dataSymbols; ++i) {
        const int value = DecodeTable[static_cast<unsigned char>(text[i])];
        if (value == NotBase64) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            bytes[out++] = static_cast<char>(group >> 16);
            bytes[out++] = static_cast<char>((group >> 8) & 0xFF);
            bytes[out++] = static_cast<char>(group & 0xFF);
            group = 0;
        }
    }
    // The last group holds 2 or 3 symbols; the bits they carry beyond the bytes must be zero.
    if (padding == 2) {
        if ((group & 0x0F) != 0) return std::nullopt;
        bytes[out++] = static_cast<char>(group >> 4);
    } else if (padding == 1) {
        // Three symbols carry 18 bits for 16 bits of data. "QQA=" leaves 0x10400, which yields 41
        // 00; "QQB=" sets one of the two spare bits and is refused.
        if ((group & 0x03) != 0) return std::nullopt;
        bytes[out++] = static_cast<char>(group >> 10);
        bytes[out++] = static_cast<char>((group >> 2) & 0xFF);
    }
    return bytes;
}
}  // namespace

std::string EncodeToBase64(std::string_view txt) {
    return ToBase64(ToUtf16Le(txt));
}

// Only the base64 stage can give nullopt; an odd byte count or an unpaired surrogate still returns
// text, with U+FFFD in it.
std::optional<std::string> DecodeFromBase64(std::string_view base64) {
    std::optional<std::string> bytes = FromBase64(base64);
    if (!bytes) return std::nullopt;
    return FromUtf16Le(*bytes);
}

}  // namespace Kelvaro::Core::ExtensionMethod
