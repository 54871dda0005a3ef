#include "app/SimulationFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"

namespace App {

namespace fs = std::filesystem;

namespace {
// A folder in memory when there is one to write to, else the system's temporary folder.
fs::path TemporaryRoot() {
    std::error_code error;
    const fs::path memory = "/dev/shm";
    if (fs::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0) return memory;
    return fs::temp_directory_path(error);
}

// The regular files under `root`, as paths relative to it.
std::vector<fs::path> FilesUnder(const fs::path& root, std::error_code& error) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(fs::relative(it->path(), root, error));
    }
    return files;
}

// Copies the regular files under `from` to the same places under `to`, each written atomically.
bool CopyFiles(const fs::path& from, const fs::path& to, std::error_code& error) {
    for (const fs::path& file : FilesUnder(from, error)) {
        const std::optional<std::string> text = Engine::Files::ReadAllText(from / file);
        if (!text || !Engine::Files::CreateDirectories((to / file).parent_path()) ||
            !Engine::Files::WriteAllTextAtomic(to / file, *text, Engine::WriteDurability::LeftToSystem))
            return false;
    }
    return !error;
}
}  // namespace

SimulationFolder::SimulationFolder(fs::path dataDir) : _dataDir(std::move(dataDir)) {
    std::string pattern = (TemporaryRoot() / "dunvarra-simulate-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        _error = "no temporary folder for the saves";
        return;
    }
    _path = pattern;
    std::error_code error;
    // Nothing to start from, or something that is not a folder: the run starts from a fresh save
    // and its write-back at the end fails, which is how such a run reports its lost progress.
    if (_dataDir.empty() || !fs::is_directory(_dataDir, error)) return;
    if (!CopyFiles(_dataDir, _path, error)) {
        _error = "the saves in " + _dataDir.string() + " could not be copied (the log says why)";
        fs::remove_all(_path, error);
        _path.clear();
    }
}

SimulationFolder::~SimulationFolder() {
    std::error_code ignored;
    if (!_path.empty()) fs::remove_all(_path, ignored);
}

bool SimulationFolder::WriteBack() {
    if (_dataDir.empty() || _path.empty()) return true;
    std::error_code error;
    bool written = Engine::Files::CreateDirectories(_dataDir) && CopyFiles(_path, _dataDir, error);
    // What the run removed (old backups) goes from the data folder too.
    for (const fs::path& file : FilesUnder(_dataDir, error)) {
        if (!fs::exists(_path / file, error)) written = Engine::Files::Delete(_dataDir / file) && written;
    }
    written = !error && written && Engine::Files::FlushTree(_dataDir);
    if (!written)
        _error = "the saves could not be written back to " + _dataDir.string() + " (the log says why)";
    return written;
}

}  // namespace App
