#pragma once

#include <filesystem>
#include <string>

#include "kelvaro/buildtools/BuildSetting.h"
#include "support/TempDirectory.h"

namespace TestSupport {

/// Writes the build settings asset under a resource root and makes the next read load it.
inline void WriteBuildSetting(const std::filesystem::path& resourceRoot, const std::string& staticDataUrl,
                              const std::string& code) {
    WriteFile(resourceRoot / "Kelvaro" / "BuildSetting.json",
              "{\"_code\": \"" + code + "\", \"FIREBASE_URL\": \"" + staticDataUrl + "\"}");
    Kelvaro::BuildTools::BuildSetting::Reset();
}

}  // namespace TestSupport
