#pragma once

#include <filesystem>
#include <string_view>

namespace Kelvaro::Core {

/// The recorded digest of a save file (or of a backup generation): "<file>.sha256" beside it, the
/// 64 hexadecimal digits of the SHA-256 of the file's bytes, as `sha256sum <file>` prints them.
/// Damage that still decodes (a changed Base64 character renames a key) no longer matches it.
/// The record is written without flushes: a crash may lose it, which only makes the file load as
/// one without a record; it can never make a good file look damaged.
class SaveDigest {
public:
    static constexpr std::string_view Extension = ".sha256";

    enum class Check {
        Matches,   // the file is the one the record was made of
        Missing,   // no usable record (none, or not 64 hexadecimal digits): the file loads as it is
        Mismatch,  // the file changed after the record was made: it is damaged
    };

    static std::filesystem::path PathOf(const std::filesystem::path& file);

    /// Checks `stored`, the bytes just read from `file`, against the record beside it.
    static Check Verify(const std::filesystem::path& file, std::string_view stored);

    /// Records the digest of `stored`, the bytes now in `file`; false (logged) when it failed.
    static bool Record(const std::filesystem::path& file, std::string_view stored);

    /// Removes the record of `file`; true when none is left.
    static bool Forget(const std::filesystem::path& file);

    /// Gives `copy`, which holds the same bytes as `file`, the record of `file` (a hard link, else
    /// a digest of `stored`); false when it has none afterwards.
    static bool CopyRecord(const std::filesystem::path& file, const std::filesystem::path& copy,
                           std::string_view stored);

    /// Moves the record of `file` along with it to `moved`; a missing record is not a failure.
    static void MoveRecord(const std::filesystem::path& file, const std::filesystem::path& moved);
};

}  // namespace Kelvaro::Core
