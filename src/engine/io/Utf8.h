#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// The length of the well-formed UTF-8 sequence that starts at byte `at` of `text` (1 for ASCII),
/// or 0 when the byte starts none: a stray continuation byte, an overlong form, a surrogate, a
/// code point past U+10FFFF, or a sequence cut off by the end of the text.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace Engine
