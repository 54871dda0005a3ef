/*
 * Reads, replaces, moves, lists and removes files through POSIX calls and std::filesystem. An
 * atomic write runs OpenTemporary, FillTemporary, a rename and then FlushDirectory, and the target
 * keeps its old content until the rename. The injected fault, the replaceable sync and the
 * deferral switch sit in one process-wide state that these steps consult. The system's reason
 * travels between the helpers in errno, so it is copied before a clean-up call can overwrite it.
 * RemoveStaleTemporaries relies on OpenTemporary's naming scheme to recognise what an interrupted
 * write left behind.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <functional>
#include <system_error>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
struct FilesState {
    AtomicWriteStep fault = AtomicWriteStep::None;
    std::function<int(int)> sync;  // empty: the system's fsync
    unsigned temporaryCounter = 0;
    bool flushesDeferred = false;
};

// The function-local static is built on first use, so the state is ready even when another file's
// static initialiser calls in here.
FilesState& State() {
    static FilesState state;
    return state;
}

const FacadeReset::Registrar filesReset{"Files", FacadeReset::ServiceOrder, [] { Files::Reset(); }};

void LogFailure(std::string_view what, const fs::path& path, int error) {
    Log::Error(
        fmt::format("Files: {} '{}': {}", what, path.string(), std::generic_category().message(error)));
}

// True when the test seam wants `step` to fail; sets errno the way a failing system call would.
bool Injected(AtomicWriteStep step) {
    if (State().fault != step) return false;
    errno = EIO;
    return true;
}

// Every flush to the disk of the atomic write goes through here, so that a test can watch them.
int Sync(int fd) {
    return State().sync ? State().sync(fd) : ::fsync(fd);
}

// ENOTDIR counts as missing too: when a parent in the path is a plain file, nothing can exist
// below it.
bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// OpenTemporary writes this mark and TemporaryOwner searches for it, so a temporary made with
// another mark is not cleaned up.
constexpr std::string_view temporaryMark = ".tmp-";

// The temporary sits next to the target so that the rename never crosses file systems; its name,
// ".<target>.tmp-<pid>-<n>", tells which process made it.
int OpenTemporary(const fs::path& target, fs::path& temporary) {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        temporary = target.parent_path() / fmt::format(".{}{}{}-{}", target.filename().string(),
                                                       temporaryMark, ::getpid(), ++State().temporaryCounter);
        if (Injected(AtomicWriteStep::Create)) return -1;
        // O_EXCL refuses a name that is already taken, so a leftover of an earlier process with
        // the same id is not overwritten; EEXIST leads to the next counter value. For pid 42 and
        // "save.json" the names run ".save.json.tmp-42-1", then "-2". After 100 taken names errno
        // still holds EEXIST for the caller to log.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The system may accept only part of the text or be interrupted by a signal, so the loop drops
// what was taken and goes on with the rest. With the Write fault set, a text of 5 bytes puts 2 in
// the file before failing.
bool WriteFully(int fd, std::string_view text) {
    const bool fault = State().fault == AtomicWriteStep::Write;
    std::string_view rest = fault ? text.substr(0, text.size() / 2) : text;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return !Injected(AtomicWriteStep::Write);
}

// Fills the temporary and closes it; on failure returns what failed and keeps errno.
const char* FillTemporary(int fd, std::string_view text, WriteDurability durability) {
    const char* failure = nullptr;
    if (!WriteFully(fd, text))
        failure = "cannot write the new content of";
    else if (durability == WriteDurability::Flushed && (Injected(AtomicWriteStep::Flush) || Sync(fd) != 0))
        failure = "cannot flush the new content of";
    // close may change errno, so the first failure's reason is set aside and put back. A failing
    // close counts even after a good write, since some file systems report a late write error only
    // there.
    const int error = errno;
    if (::close(fd) != 0 && failure == nullptr) return "cannot close the new content of";
    errno = error;
    return failure;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in a temporary's name; nullopt for any other name.
std::optional<pid_t> TemporaryOwner(std::string_view name) {
    // The last mark counts, because the target's own name may contain one. In
    // ".save.json.tmp-42-7" it is at 10, the rest is "42-7" and the owner is 42. A position below
    // 2 leaves no target name after the dot.
    const std::size_t mark = name.rfind(temporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view rest = name.substr(mark + temporaryMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) ||
        !AllDigits(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // Too many digits for a pid_t give an error, and 0 is refused because kill takes it as the
    // caller's process group.
    if (error != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

// A process of another user answers EPERM and still runs.
bool Running(pid_t pid) {
    // Signal 0 delivers nothing and only tests for the process. An id that has been reused counts
    // as running, so its file stays.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

bool FlushDirectory(const fs::path& target) {
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = fd >= 0 && !Injected(AtomicWriteStep::DirectoryFlush) && Sync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!flushed) LogFailure("replaced, but cannot flush the directory of", target, error);
    return flushed;
}
}  // namespace

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (!IsMissing(errno)) LogFailure("cannot open", path, errno);
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    // The size is only an allocation hint; the loop below reads until the end, so a file that
    // reports 0 is still read in full.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            LogFailure("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
}

bool Files::WriteAllTextAtomic(const fs::path& path, std::string_view text, WriteDurability durability) {
    if (State().flushesDeferred) durability = WriteDurability::LeftToSystem;
    // A path that ends in a slash has no file name to build the temporary's name from.
    if (!path.has_filename()) {
        LogFailure("cannot write a file at a folder path", path, EISDIR);
        return false;
    }
    fs::path temporary;
    const int fd = OpenTemporary(path, temporary);
    if (fd < 0) {
        LogFailure("cannot create a temporary file for", path, errno);
        return false;
    }
    const char* failure = FillTemporary(fd, text, durability);
    if (failure == nullptr &&
        (Injected(AtomicWriteStep::Rename) || ::rename(temporary.c_str(), path.c_str()) != 0))
        failure = "cannot rename the temporary file over";
    if (failure != nullptr) {
        const int error = errno;
        ::unlink(temporary.c_str());
        LogFailure(failure, path, error);
        return false;
    }
    return durability == WriteDurability::LeftToSystem || FlushDirectory(path);
}

void Files::SetFlushesDeferred(bool deferred) {
    State().flushesDeferred = deferred;
}

bool Files::FlushesDeferred() {
    return State().flushesDeferred;
}

namespace {
bool FlushOne(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    const bool flushed = fd >= 0 && Sync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!flushed) LogFailure("cannot flush to the disk", path, error);
    return flushed;
}
}  // namespace

bool Files::FlushTree(const fs::path& folder) {
    std::error_code error;
    bool flushed = true;
    // Files first, then their folders, the outermost last: a folder's entries name flushed files.
    std::vector<fs::path> folders{folder};
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error)) {
            folders.push_back(it->path());
        } else if (it->is_regular_file(error)) {
            // FlushOne stands first in the condition so that it still runs after an earlier
            // failure; one bad file does not hold back the others.
            flushed = FlushOne(it->path(), O_RDONLY) && flushed;
        }
    }
    if (error) {
        LogFailure("cannot list the files to flush in", folder, error.value());
        flushed = false;
    }
    // The walk lists a parent before its children, so going backwards puts the innermost first:
    // root, root/a, root/a/b are flushed as b, a, root.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        flushed = FlushOne(*it, O_RDONLY | O_DIRECTORY) && flushed;
    return flushed;
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Files::DirectoryExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || IsMissing(errno)) return true;
    LogFailure("cannot delete", path, errno);
    return false;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    // RENAME_NOREPLACE makes the kernel check the target and rename in one step, so no other
    // process can slip a file in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    int error = errno;
    // Some file systems cannot refuse atomically; a single process can still check first.
    if (error == EINVAL || error == ENOSYS) {
        if (Exists(to) || DirectoryExists(to))
            error = EEXIST;
        else if (::rename(from.c_str(), to.c_str()) == 0)
            return true;
        else
            error = errno;
    }
    LogFailure(fmt::format("cannot move '{}' to", from.string()), to, error);
    return false;
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The outcome is judged by what is there afterwards, because create_directories returns false
    // for a folder that already existed.
    if (DirectoryExists(path)) return true;
    LogFailure("cannot create the directory", path, error ? error.value() : EEXIST);
    return false;
}

std::vector<std::string> Files::ListDirectory(const fs::path& path) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(path, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error))
        names.push_back(entry->path().filename().string());
    if (error && !IsMissing(error.value())) LogFailure("cannot list", path, error.value());
    std::sort(names.begin(), names.end());
    return names;
}

int Files::RemoveStaleTemporaries(const fs::path& directory) {
    int removed = 0;
    for (const std::string& name : ListDirectory(directory)) {
        const std::optional<pid_t> owner = TemporaryOwner(name);
        std::error_code error;
        // symlink_status does not follow links, so a link with a matching name stays. The names
        // were all gathered before the first deletion, so removing files does not disturb a walk
        // in progress.
        if (!owner || Running(*owner) || !fs::is_regular_file(fs::symlink_status(directory / name, error)))
            continue;
        if (Delete(directory / name)) ++removed;
    }
    if (removed > 0)
        Log::Message(fmt::format("Files: removed {} temporary files of ended processes in '{}'", removed,
                                 directory.string()));
    return removed;
}

void Files::SetWriteFaultForTesting(AtomicWriteStep step) {
    State().fault = step;
}

void Files::SetSyncForTesting(std::function<int(int)> sync) {
    State().sync = std::move(sync);
}

// temporaryCounter is left alone: starting over would only bring back names this process may
// already have used.
void Files::Reset() {
    State().fault = AtomicWriteStep::None;
    State().sync = nullptr;
    State().flushesDeferred = false;
}

}  // namespace Engine
