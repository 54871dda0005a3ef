/*
 * Splits marked-up UTF-8 text into styled characters and a plain string without the tags. Parse
 * walks the text once: at each position TagLength looks for a bracketed piece and ApplyTag tries
 * it on the running TagState. An accepted tag only changes that state, while anything else is
 * decoded as one code point and given the style in force. Rejected tags therefore stay visible as
 * ordinary text. ParseColor serves the color tag and can also be called on its own.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Engine::UI {

namespace {
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Names must be lower case, since ParseColor lowers its input before comparing. Values hold red in
// the highest byte and alpha in the lowest.
constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

// For example 0xffa500ff becomes red 1, green 165/255, blue 0 and alpha 1.
Color FromRgba(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xff) / 255.0f, static_cast<float>((rgba >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgba & 0xff) / 255.0f};
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Does not limit the length, so the value wraps beyond eight digits, and no digits give 0;
// ParseColor rejects such lengths itself.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The next code point of UTF-8 `text` at `at`, advancing `at`.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    // Needs `at` inside the text and consumes at least one byte, which keeps Parse moving forward.
    // The bytes C3 A9 give 3 from the lead, then (3 << 6) | 0x29 = 0xE9.
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return replacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call decodes it as the start of a new
        // character.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return replacement;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number; trailing characters make it fail, as does an empty text.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The size a <size=...> value asks for, relative to the size around it.
std::optional<float> ParseSize(std::string_view value, float current, float base) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.back() == '%') {
        const auto percent = ParseNumber(value.substr(0, value.size() - 1));
        if (!percent) return std::nullopt;
        // Percentages refer to the base size, not the surrounding one: with base 20, 150% is 30
        // even inside a size of 40.
        return base * *percent / 100.0f;
    }
    if (value.ends_with("px")) value.remove_suffix(2);
    const bool relative = value.front() == '+' || value.front() == '-';
    // std::from_chars rejects a leading plus but accepts a minus, so only the plus is removed.
    // With 20 around it, +4 gives 24 and -4 gives 16.
    const auto number = ParseNumber(value.front() == '+' ? value.substr(1) : value);
    if (!number || (!relative && *number <= 0.0f)) return std::nullopt;
    return relative ? current + *number : *number;
}

// Colors and sizes are stacks, so that closing a tag brings back the enclosing value; bold and
// italic only need a nesting depth. Sizes are stored already resolved, not as relative amounts.
struct TagState {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies a tag to the state; false when it is not a known well-formed tag.
bool ApplyTag(std::string_view tag, TagState& state, float baseSize) {
    // Changes the state only when it returns true, so a rejected tag can be shown as text without
    // side effects.
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    const std::size_t equals = tag.find('=');
    const std::string name = Lower(tag.substr(0, equals));
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
    if (closing) {
        if (equals != std::string_view::npos) return false;
        if (name == "color") {
            // A closing tag with nothing open is still accepted and disappears from the text. Each
            // kind is tracked separately, so tags may close in a different order than they opened.
            if (!state.colors.empty()) state.colors.pop_back();
        } else if (name == "size") {
            if (!state.sizes.empty()) state.sizes.pop_back();
        } else if (name == "b") {
            state.bold = std::max(0, state.bold - 1);
        } else if (name == "i") {
            state.italic = std::max(0, state.italic - 1);
        } else {
            return false;
        }
        return true;
    }
    if ((name == "b" || name == "i") && equals == std::string_view::npos) {
        ++(name == "b" ? state.bold : state.italic);
        return true;
    }
    if (name == "color") {
        Color color;
        if (!RichText::ParseColor(Unquote(value), color)) return false;
        state.colors.push_back(color);
        return true;
    }
    if (name == "size") {
        const float current = state.sizes.empty() ? baseSize : state.sizes.back();
        const auto size = ParseSize(value, current, baseSize);
        if (!size) return false;
        state.sizes.push_back(*size);
        return true;
    }
    return false;
}

// The length of a tag starting at `at` ("<...>"), or 0 when none starts there.
std::size_t TagLength(std::string_view text, std::size_t at) {
    if (text[at] != '<') return 0;
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return 0;
    const std::size_t reopen = text.find('<', at + 1);
    // Another opening bracket before the closing one makes this one plain text, so in "a < b <i>"
    // only the last part is a tag. Without a further bracket, npos is larger than close and the
    // test passes.
    if (reopen < close) return 0;
    return close - at + 1;
}
}  // namespace

bool RichText::ParseColor(std::string_view value, Color& color) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        // Checks every digit up front, so HexDigit cannot return -1 in the short forms below. The
        // output color is not written on failure.
        const auto hex = ParseHex(digits);
        if (!hex) return false;
        switch (digits.size()) {
            case 3:
            case 4: {
                const bool hasAlpha = digits.size() == 4;
                std::uint32_t rgba = 0;
                for (std::size_t i = 0; i < digits.size(); ++i) {
                    const auto nibble = static_cast<std::uint32_t>(HexDigit(digits[i]));
                    // Multiplying by 17 doubles a digit, so a becomes aa. For #f80 the loop gives
                    // 0xff8800, and the opaque alpha appended below makes it 0xff8800ff.
                    rgba = (rgba << 8) | (nibble * 17);
                }
                color = FromRgba(hasAlpha ? rgba : (rgba << 8) | 0xff);
                return true;
            }
            case 6:
                color = FromRgba((*hex << 8) | 0xff);
                return true;
            case 8:
                color = FromRgba(*hex);
                return true;
            default:
                return false;
        }
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : NamedColors) {
        if (named.name == name) {
            color = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

ParsedText RichText::Parse(std::string_view text, Markup markup, const BaseStyle& base) {
    ParsedText parsed;
    TagState state;
    std::size_t at = 0;
    while (at < text.size()) {
        if (markup == Markup::Tags) {
            const std::size_t length = TagLength(text, at);
            // The substring drops both brackets. On rejection only the bracket itself is emitted
            // in this round, and the rest follows character by character.
            if (length > 0 && ApplyTag(text.substr(at + 1, length - 2), state, base.size)) {
                at += length;
                continue;
            }
        }
        const std::size_t start = at;
        StyledChar styled;
        styled.character = DecodeUtf8(text, at);
        styled.hasColor = !state.colors.empty();
        if (styled.hasColor) styled.color = state.colors.back();
        styled.size = state.sizes.empty() ? base.size : state.sizes.back();
        // Tags can add bold or italic to the base style but cannot turn off what it already has,
        // whereas color and size replace the outer value.
        styled.bold = base.bold || state.bold > 0;
        styled.italic = base.italic || state.italic > 0;
        parsed.characters.push_back(styled);
        // Copies the source bytes rather than the decoded character, so malformed input stays
        // unchanged here even where the styled character is the replacement one.
        parsed.plainText.append(text.substr(start, at - start));
    }
    return parsed;
}

std::string RichText::Strip(std::string_view text) {
    // The size affects only the styled characters, which are dropped here; whether a size tag is
    // accepted does not depend on it.
    return Parse(text, Markup::Tags, {.size = 1.0f}).plainText;
}

}  // namespace Engine::UI
