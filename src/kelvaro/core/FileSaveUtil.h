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

    /// How a file keeps its name and its text: each as it is, or in Base64 (of UTF-16LE bytes).
    enum class Coding : unsigned char { Plain, Base64 };
    struct Format {
        Coding name;
        Coding data;
    };
    /// The save files: name and text both in Base64.
    static constexpr Format Encoded{Coding::Base64, Coding::Base64};
    static constexpr Format Plain{Coding::Plain, Coding::Plain};

    /// Writes `data` to the file `fileName`; false, with the failure logged and the old file kept,
    /// when it could not be written.
    static bool Save(std::string_view fileName, std::string_view data, Format format);
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName,
                     bool useEncodeData);

    /// The (decoded) text of the file, or the empty text when it is missing or cannot be read.
    static std::string Load(std::string_view fileName, Format format);
    static std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);

    /// As Load, but tells a missing file from an unreadable one. Logs as Load does.
    static ReadResult Read(std::string_view fileName, Format format);

    /// As Read, for a file given by its full path (a backup copy, say); only the text's coding
    /// counts.
    static ReadResult ReadPath(const std::filesystem::path& path, Format format);

    /// The name on disk: `fileName` itself, or its Base64 when the format codes names.
    static std::string DiskName(std::string_view fileName, Format format);

    /// The full path in the persistent data folder (which is created if needed).
    static std::filesystem::path PathOf(std::string_view fileName, Format format);

private:
    static Format FormatOf(bool useEncodeFileName, bool useEncodeData);
};

}  // namespace Kelvaro::Core
