/*
 * Opens or creates the lock file and tries once, without waiting, to lock it; the open descriptor
 * carries the lock until the destructor closes it.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/io/Log.h"

namespace App {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _folder(folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / FileName).string();
    _descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // An existing lock file in a folder that became read-only still locks.
    if (_descriptor < 0) _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_descriptor < 0) {
        Engine::Log::Warning("The data folder '" + folder.string() + "' cannot be locked (" +
                             std::strerror(errno) + "); another game could share it");
        return;
    }
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        _outcome = Outcome::Held;
        return;
    }
    // Read errno before close, which may overwrite it.
    _outcome = errno == EWOULDBLOCK ? Outcome::Taken : Outcome::NotLockable;
    ::close(_descriptor);
    _descriptor = -1;
}

DataFolderLock::~DataFolderLock() {
    // Closing drops the lock but leaves the file: were it deleted, a later run could create and
    // lock a new file of that name while another run still held the old one.
    if (_descriptor >= 0) ::close(_descriptor);
}

std::string DataFolderLock::RefusalText() const {
    return "another Dunvarra is already playing with the data folder '" + _folder.string() +
           "'; close it first, or choose another folder with --data-dir";
}

}  // namespace App
