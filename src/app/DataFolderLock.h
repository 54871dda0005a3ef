#pragma once

#include <filesystem>
#include <string>

namespace App {

/// One game per data folder: an exclusive lock (flock) on FileName inside the folder, held for
/// the life of the object. The kernel lets go of it when the process ends however it ends, so a
/// crash never leaves the folder locked. A folder that cannot hold the lock file (read-only, not
/// a folder) is not locked: no other run can save there either, and the run goes on to say that
/// its saves fail.
class DataFolderLock {
public:
    static constexpr const char* FileName = "dunvarra.lock";

    enum class Outcome {
        Held,         // this run has the folder
        Taken,        // another running game holds it
        NotLockable,  // no lock file can be opened there
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome Result() const { return _outcome; }
    /// The line that tells the player why the game does not start (Taken).
    std::string RefusalText() const;

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
    Outcome _outcome = Outcome::NotLockable;
};

}  // namespace App
