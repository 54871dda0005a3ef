/*
 * Sizes one UTF-8 sequence from its lead byte, then checks the continuation bytes and the range
 * the second byte may take.
 */
#include "engine/io/Utf8.h"

namespace Engine {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    // The caller keeps `at` below text.size(); this read does not check it.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // Leads 0x80..0xC1 and those above 0xF4 still have length 0 here. Testing the end now keeps
    // the reads below inside the text.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

}  // namespace Engine
