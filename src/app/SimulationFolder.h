#pragma once

#include <filesystem>
#include <string>

namespace App {

/// Where a balance simulation keeps its saves while it runs: a fresh folder of its own, in memory
/// when the system offers one (/dev/shm), so that the greedy policy's constant saves wait for no
/// disk. With a data folder named, the run starts from a copy of that folder's saves and writes
/// its final saves back there once, durably, at the end. The folder goes with the object.
class SimulationFolder {
public:
    /// `dataDir` is the folder the run was pointed at, or empty for a fresh save.
    explicit SimulationFolder(std::filesystem::path dataDir);
    ~SimulationFolder();
    SimulationFolder(const SimulationFolder&) = delete;
    SimulationFolder& operator=(const SimulationFolder&) = delete;

    /// The folder to run on; empty when none could be made or the data folder not copied (Error
    /// says why).
    const std::filesystem::path& Path() const { return _path; }
    const std::string& Error() const { return _error; }

    /// Makes the data folder hold exactly the run's saves, flushed to the disk: each file written
    /// atomically, the ones the run removed removed, then every file and folder flushed. Nothing
    /// to do without a data folder. False (and Error) when any step failed.
    bool WriteBack();

private:
    std::filesystem::path _dataDir;
    std::filesystem::path _path;
    std::string _error;
};

}  // namespace App
