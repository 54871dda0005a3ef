/*
 * Creates a uniquely named folder, deletes it on destruction, and writes whole files for tests.
 */
#include "support/TempDirectory.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace TestSupport {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dunvarra-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace TestSupport
