#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace Engine::UI {

/// One character of a text with the style its tags give it.
struct StyledChar {
    char32_t character = 0;
    bool hasColor = false;  // a colour tag applies; otherwise the text's own colour
    Color color = Color::White();
    float size = 0.0f;  // font size in canvas units
    bool bold = false;
    bool italic = false;
};

/// A text split into styled characters, and the same text without its tags.
struct ParsedText {
    std::vector<StyledChar> characters;
    std::string plainText;  // UTF-8
};

/// The rich-text markup of interface texts: <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB, #RGBA,
/// quoted values and colour names), <b>, <i>, <size=N>, <size=N%>, <size=+N> / <size=-N>, each
/// closed by its </tag>. Tags nest. Anything that is not a well-formed known tag stays as text.
class RichText {
public:
    /// Whether tags are read, or every character shows as it is.
    enum class Markup : unsigned char { Literal, Tags };
    /// The style where no tag says otherwise.
    struct BaseStyle {
        float size = 0.0f;  // font size in canvas units
        bool bold = false;
        bool italic = false;
    };

    /// Splits UTF-8 `text`. Invalid UTF-8 bytes become U+FFFD.
    static ParsedText Parse(std::string_view text, Markup markup, const BaseStyle& base);

    /// The text without its tags.
    static std::string Strip(std::string_view text);

    /// Reads a tag colour: '#' with 3, 4, 6 or 8 hex digits, or a colour name. False when invalid.
    static bool ParseColor(std::string_view value, Color& color);
};

}  // namespace Engine::UI
