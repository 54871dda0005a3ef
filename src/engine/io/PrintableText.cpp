/*
 * Copies a text character by character, writing control bytes and malformed bytes as visible
 * escapes and leaving the rest alone.
 */
#include "engine/io/PrintableText.h"

#include <fmt/format.h>

#include "engine/io/Utf8.h"

namespace Engine {

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[at++];
            continue;
        }
        if (byte < 0x80) {
            out += fmt::format("\\x{:02x}", byte);
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        // Only the one bad byte is escaped, so a good character right after it survives.
        if (length == 0) {
            out += fmt::format("\\x{:02x}", byte);
            ++at;
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            // After the lead 0xC2 the code point equals the second byte: C2 9B is U+009B.
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[at + 1]));  // U+0080..U+009F
            at += length;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace Engine
