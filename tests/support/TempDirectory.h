#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

/// A fresh, empty folder under the system's temporary folder, removed with everything in it when
/// the object goes away.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// The path of `name` inside the folder, as text.
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

/// Writes `text` to `path` directly (no atomic replace), creating parent folders; for test set-up.
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace TestSupport
