#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// SHA-256 of a text, for telling a damaged file from a good one. A file's digest can be checked
/// with the system's own tools (`sha256sum`), and no library outside the project is needed.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Of(std::string_view data);
    /// The digest as 64 lowercase hexadecimal digits.
    static std::string HexOf(std::string_view data);
};

}  // namespace Engine
