#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveDigest.h"

namespace Kelvaro::Core {

/// Keeps the last good generations of the encoded save files (FileSaveUtil with both flags set) in
/// a backup folder beside them, and moves damaged files aside instead of overwriting them. A
/// generation is "<name on disk>.<number>" in BackupFolderName, higher numbers newer. Every file
/// and generation written here has its SaveDigest record.
class SaveGenerations {
public:
    static constexpr std::string_view BackupFolderName = "backups";
    static constexpr std::size_t KeptGenerations = 3;

    /// A file or generation as read, with its digest checked when it could be read.
    struct Checked {
        FileSaveUtil::ReadResult read;
        SaveDigest::Check digest = SaveDigest::Check::Missing;

        /// Read, and not contradicted by its record.
        bool Usable() const {
            return read.state == FileSaveUtil::ReadState::Read && digest != SaveDigest::Check::Mismatch;
        }
    };

    /// Reads an encoded file (FileSaveUtil::ReadPath with decoding) and checks it against its record.
    static Checked Read(const std::filesystem::path& path);

    /// Writes `data` like FileSaveUtil::Save(fileName, data, true, true), then its digest record.
    /// When the file holds a known good text that differs from `data`, that file becomes the
    /// newest generation first and the oldest beyond KeptGenerations is removed. When it already
    /// holds `data` with its record, nothing is written. False when the write failed.
    static bool Save(std::string_view fileName, std::string_view data);

    /// Records that the file now holds `data`, read back and understood, so that the next Save
    /// keeps it as a generation; `digest` is what its record said.
    static void MarkGood(std::string_view fileName, std::string_view data,
                         SaveDigest::Check digest = SaveDigest::Check::Missing);

    /// Moves the file (and its record) to "<path>.damaged-<n>" (the first free n); the new path, or nullopt
    /// (logged) when it could not be moved, in which case Save refuses that file for the rest of the run.
    static std::optional<std::filesystem::path> SetAside(std::string_view fileName);

    /// The generations of `fileName` in `backupFolder`, newest first. Reads the folder only.
    static std::vector<std::filesystem::path> Generations(const std::filesystem::path& backupFolder,
                                                          std::string_view fileName);

    /// The backup folder inside the persistent data folder (not created here).
    static std::filesystem::path BackupFolder();

    /// Back to the start-up state: nothing known good or refused, no generation numbers cached.
    static void Reset();
};

}  // namespace Kelvaro::Core
