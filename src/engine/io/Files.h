#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The steps of Files::WriteAllTextAtomic, in the order they run; a test may make one of them fail.
enum class AtomicWriteStep {
    None,            // no fault
    Create,          // creating the temporary file next to the target
    Write,           // writing the text (the fault writes half of it, then fails)
    Flush,           // flushing the temporary file to the disk
    Rename,          // renaming the temporary file over the target
    DirectoryFlush,  // flushing the directory so that the rename itself is durable
};

/// How long an atomic write waits for the disk.
enum class WriteDurability {
    Flushed,       // the text and the rename are on the disk when the write returns
    LeftToSystem,  // no flushes: never half a file to see, but a crash soon after may leave the
                   // file missing or empty
};

/// Whole-file access on the local file system. Failures are logged with the path and the system's
/// reason; a missing file is an answer, not a failure, and is not logged.
class Files {
public:
    /// The file's bytes exactly as stored; nullopt when it is missing or cannot be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    /// Replaces the file with `text` so that a crash leaves either the old or the new content in
    /// full: temporary file, flush, rename, directory flush. The parent folder must exist.
    /// False when any step failed: before the rename the old file is untouched and the temporary is
    /// gone; a failed directory flush leaves the new content in place but not known to be durable.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                   WriteDurability durability = WriteDurability::Flushed);

    /// True when a regular file (or a link to one) is at `path`.
    static bool Exists(const std::filesystem::path& path);

    /// True when a directory (or a link to one) is at `path`.
    static bool DirectoryExists(const std::filesystem::path& path);

    /// Removes the file; true when no file is left at `path` (a missing file counts).
    static bool Delete(const std::filesystem::path& path);

    /// Renames `from` to `to` on the same file system; never replaces an existing `to`.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Creates the directory and its missing parents; true when the directory exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);

    /// Names (not paths) of the directory's entries, sorted by byte value; empty when the directory
    /// is missing or unreadable.
    static std::vector<std::string> ListDirectory(const std::filesystem::path& path);

    /// Removes the temporaries of atomic writes left in `directory` by processes that no longer run
    /// (killed between creating and renaming one); those of a running process stay. Returns how
    /// many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& directory);

    /// While deferred, atomic writes that ask for Flushed are left to the system: still never half
    /// a file, but nothing waits for the disk. For a run whose files matter only at its end (the
    /// balance simulation), which then makes them durable with FlushTree. A reset ends it.
    static void SetFlushesDeferred(bool deferred);
    static bool FlushesDeferred();

    /// Flushes every regular file under `folder`, and every folder there (itself included), to the
    /// disk, through the same flush as the atomic write. False (and logged) when any failed.
    static bool FlushTree(const std::filesystem::path& folder);

    /// Makes every later atomic write fail at `step` until reset (AtomicWriteStep::None clears it).
    static void SetWriteFaultForTesting(AtomicWriteStep step);

    /// Routes the atomic write's flushes to the disk (of the temporary file, then of the folder)
    /// through `sync`, which gets the open descriptor and answers as fsync does; empty restores
    /// the system's fsync.
    static void SetSyncForTesting(std::function<int(int)> sync);

    /// Back to the start-up state: no injected fault, the system's fsync, flushes not deferred.
    static void Reset();
};

}  // namespace Engine
