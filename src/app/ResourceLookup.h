#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// Whether the build tree's data folder may serve when nothing is installed beside the program.
enum class BuildTreeData { Allowed, Skipped };

/// Where the shipped resources are when the command line names no folder: an installed copy
/// beside the program first, so that an installed game never reads the tree it was built from,
/// then the build tree's data folder for developers.
class ResourceLookup {
public:
    /// The environment variable that, set to anything but "" or "0", skips the build tree's folder:
    /// a check of an installed copy must fail rather than quietly read the sources.
    static constexpr const char* SkipBuildTreeVariable = "DUNVARRA_NO_BUILD_DATA";

    /// `executable` is the running program's path, `installedRelative` the resource folder's path
    /// relative to the program's folder, `buildTreeData` the build tree's data folder.
    ResourceLookup(std::filesystem::path executable, std::filesystem::path installedRelative,
                   std::filesystem::path buildTreeData, BuildTreeData buildTree);

    /// The lookup of the running program, as the build configured it and the environment says.
    static ResourceLookup ForThisProgram(const std::string& argumentZero);

    /// The folders tried, in order.
    std::vector<std::filesystem::path> Candidates() const;
    /// `given` (the --resources folder) when not empty, else the first candidate that is a folder;
    /// nullopt when none is.
    std::optional<std::filesystem::path> Resolve(const std::string& given) const;
    /// Why Find came back empty, naming every folder tried.
    std::string NotFoundText() const;

private:
    std::filesystem::path _executable;
    std::filesystem::path _installedRelative;
    std::filesystem::path _buildTreeData;
    BuildTreeData _buildTree;
};

}  // namespace App
