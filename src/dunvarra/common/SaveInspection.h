#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dunvarra/common/UserData.h"
#include "engine/io/JsonValue.h"

namespace Dunvarra::Common {

/// What loading one section from a data folder would find, worked out without writing anything.
struct SectionInspection {
    enum class State {
        Ok,                  // the file reads as the section
        Missing,             // no file and no backup: a new section would start
        Damaged,             // the file (or a lost file's backups) cannot be read: a new section would start
        RestoredFromBackup,  // the file is damaged or lost; a backup generation would be loaded
        DigestMismatch,      // the file reads but does not match its digest record: it is damaged, and
                             // the backup named (if any) would be loaded, else a new section
    };

    UserData::E_UserDataType type{};
    State state = State::Missing;
    std::string file;    // the section's file name on disk
    std::string backup;  // the backup file that would be loaded (RestoredFromBackup, DigestMismatch)
    /// The values that would be loaded, as a JSON object (big integers as decimal strings, "Level"
    /// computed from "Exp_Acc", the card lists); none when a new section would start.
    std::optional<Engine::JsonValue> values;

    /// True when the section's file is there and readable, or absent with nothing to restore.
    bool Sound() const { return state == State::Ok || state == State::Missing; }
};

/// The state name written in reports: "ok", "missing", "damaged", "restored-from-backup",
/// "digest-mismatch".
const char* ToString(SectionInspection::State state);

/// Inspects the six sections in `dataDirectory` (and its backup folder) in load order. Reads only:
/// the values go through a detached section's setters, so the UserData events are raised, but no
/// file, folder or loaded section is touched. The static tables should be loaded (levels, rarities).
std::vector<SectionInspection> InspectSaves(const std::filesystem::path& dataDirectory);

}  // namespace Dunvarra::Common
