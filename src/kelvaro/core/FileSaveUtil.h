#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Kelvaro::Core {

/// Whole-text files in the persistent data folder, optionally with a Base64 (UTF-16LE) file name
/// and content. Every write replaces the file atomically: a failed or interrupted write leaves the
/// old file whole.
class FileSaveUtil {
public:
    /// What reading one file found.
    enum class ReadState {
        Missing,     // no file there
        Read,        // the text was read (and decoded)
        Unreadable,  // the file is there but could not be read or is not valid Base64
    };
    struct ReadResult {
        ReadState state = ReadState::Missing;
        std::string text;    // the (decoded) text when Read
        std::string stored;  // the bytes on disk when Read, which the file's digest covers
    };

    /// Writes `data` (Base64-wrapped when `useEncodeData`) to the file `fileName`; false, with the
    /// failure logged and the old file kept, when it could not be written.
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName,
                     bool useEncodeData);

    /// The (decoded) text of the file, or the empty text when it is missing or cannot be read.
    static std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);

    /// As Load, but tells a missing file from an unreadable one. Logs as Load does.
    static ReadResult Read(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);

    /// As Read, for a file given by its full path (a backup copy, say).
    static ReadResult ReadPath(const std::filesystem::path& path, bool useEncodeData);

    /// The name on disk: `fileName` itself, or its Base64 when `useEncodeFileName`.
    static std::string DiskName(std::string_view fileName, bool useEncodeFileName);

    /// The full path in the persistent data folder (which is created if needed).
    static std::filesystem::path PathOf(std::string_view fileName, bool useEncodeFileName);
};

}  // namespace Kelvaro::Core
