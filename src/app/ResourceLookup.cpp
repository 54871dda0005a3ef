/*
 * Works out which folder the shipped resources are read from. ForThisProgram gathers the program's
 * path, the two configured folders and the environment switch; Candidates turns them into an
 * ordered list. Resolve and NotFoundText both go through that list, so the error text names the
 * same folders that were tried.
 */
#include "app/ResourceLookup.h"

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

#ifndef DUNVARRA_INSTALLED_RESOURCES
#define DUNVARRA_INSTALLED_RESOURCES "../share/dunvarra"
#endif
#ifndef DUNVARRA_BUILD_TREE_DATA
#define DUNVARRA_BUILD_TREE_DATA ""
#endif

namespace App {

namespace {
// The kernel's link names the program even when it was started through a symbolic link or found
// on PATH; argv[0] is only the fallback where there is no /proc.
std::filesystem::path RunningProgram(const std::string& argumentZero) {
    // The error_code overloads report a failed file system query here instead of throwing, so a
    // missing /proc leads on to the fallback.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !program.empty()) return program;
    // A relative argument is taken from the current directory, so this has to run before anything
    // changes that directory. The weak form also accepts a path whose last parts do not exist.
    program = std::filesystem::weakly_canonical(std::filesystem::absolute(argumentZero, error), error);
    return error ? std::filesystem::path(argumentZero) : program;
}

bool SkipsBuildTree() {
    const char* value = std::getenv(ResourceLookup::SkipBuildTreeVariable);
    // The text is not read as a yes or no: "false" skips the build tree just as "1" does.
    return value != nullptr && std::string_view(value) != "" && std::string_view(value) != "0";
}
}  // namespace

ResourceLookup::ResourceLookup(std::filesystem::path executable, std::filesystem::path installedRelative,
                               std::filesystem::path buildTreeData, BuildTreeData buildTree)
    : _executable(std::move(executable)),
      _installedRelative(std::move(installedRelative)),
      _buildTreeData(std::move(buildTreeData)),
      _buildTree(buildTree) {}

ResourceLookup ResourceLookup::ForThisProgram(const std::string& argumentZero) {
    return ResourceLookup(RunningProgram(argumentZero), DUNVARRA_INSTALLED_RESOURCES,
                          DUNVARRA_BUILD_TREE_DATA,
                          SkipsBuildTree() ? BuildTreeData::Skipped : BuildTreeData::Allowed);
}

std::vector<std::filesystem::path> ResourceLookup::Candidates() const {
    std::vector<std::filesystem::path> candidates;
    // With the program at /opt/game/bin/play and ../share/dunvarra as the relative path, the
    // joined path normalises to /opt/game/share/dunvarra. The normalising is purely textual and
    // does not touch the disk.
    if (!_executable.empty() && _executable.has_parent_path())
        candidates.push_back((_executable.parent_path() / _installedRelative).lexically_normal());
    if (_buildTree == BuildTreeData::Allowed && !_buildTreeData.empty()) candidates.push_back(_buildTreeData);
    return candidates;
}

std::optional<std::filesystem::path> ResourceLookup::Resolve(const std::string& given) const {
    // The user's folder is returned without a check that it exists, and no candidate is tried in
    // its place, so nullopt can only come from an empty argument.
    if (!given.empty()) return std::filesystem::path(given);
    for (const std::filesystem::path& candidate : Candidates()) {
        std::error_code error;
        // A candidate that is missing or cannot be queried gives false here, and the search moves
        // on to the next.
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::string ResourceLookup::NotFoundText() const {
    std::string text = "no shipped resources found (looked in";
    const std::vector<std::filesystem::path> candidates = Candidates();
    // The first folder follows a space and later ones a comma, as in "(looked in /a, /b)".
    for (std::size_t i = 0; i < candidates.size(); ++i)
        text += (i == 0 ? " " : ", ") + candidates[i].string();
    if (candidates.empty()) text += " nothing";
    text += ")";
    if (_buildTree == BuildTreeData::Skipped)
        text += std::string(", and the build tree's data folder is skipped while ") + SkipBuildTreeVariable +
                " is set";
    return text + "; name their folder with --resources";
}

}  // namespace App
