#pragma once

#include <filesystem>
#include <string>

#include "app/LaunchOptions.h"

namespace App {

/// What --check-save found.
struct SaveCheckReport {
    std::string json;    // one JSON object: per section its state, file, backup used and values
    bool sound = false;  // no section file is damaged or would come from a backup
};

/// Inspects the six save sections in `dataDirectory` without writing anything. The static tables
/// should be loaded, for the levels and rarities in the values.
SaveCheckReport CheckSave(const std::filesystem::path& dataDirectory);

/// --check-save: loads the shipped tables, prints the report of the data folder (--data-dir, else
/// the platform's) on one line; the exit status is 0 when the saves are sound, 1 otherwise.
int RunSaveCheck(const LaunchOptions& options);

}  // namespace App
