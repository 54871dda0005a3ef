#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelvaro::Core {

/// Text wrappers of the save files: Base64 over the UTF-16LE form of a text (the files hold
/// UTF-16 text). Texts here are UTF-8.
namespace ExtensionMethod {

/// Standard Base64 (RFC 4648 alphabet, with '=' padding) of the UTF-16LE bytes of `txt`. Bytes that
/// are not valid UTF-8 each become U+FFFD first.
std::string EncodeToBase64(std::string_view txt);

/// The UTF-8 text of the UTF-16LE bytes that `base64` decodes to; nullopt when `base64` is not valid
/// Base64 (a character outside the alphabet, a length that is not a multiple of 4 once ASCII
/// whitespace is dropped, misplaced padding, or padding bits that are not zero). An odd last byte
/// and unpaired surrogates decode to U+FFFD.
std::optional<std::string> DecodeFromBase64(std::string_view base64);

}  // namespace ExtensionMethod
}  // namespace Kelvaro::Core
