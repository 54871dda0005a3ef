/*
 * Works out, for each save section, which values a load would end up with, and reports them with a
 * state. The section's main file is tried first; when it is unreadable or fails its digest, its
 * backup generations are tried in turn until one reads. Text becomes values by passing through a
 * temporary section object, so the report shows what that section holds after loading rather than
 * the file's own text.
 */
#include "dunvarra/common/SaveInspection.h"

#include <optional>

#include "dunvarra/common/UserDataJson.h"
#include "engine/io/JsonValue.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"

namespace Dunvarra::Common {

namespace {
using Kelvaro::Core::FileSaveUtil;
using Kelvaro::Core::SaveGenerations;
using State = SectionInspection::State;
using Type = UserData::E_UserDataType;

template <typename Section>
std::optional<Engine::JsonValue> ReadValues(const std::string& text) {
    const std::optional<Engine::JsonValue> root = Engine::JsonValue::Parse(text);
    // CanRead must pass before Apply runs: text that is not JSON, or that the section cannot take,
    // gives no values instead of a half-filled section.
    if (!root || !UserDataJson::CanRead<Section>(*root)) return std::nullopt;
    Section section;
    UserDataJson::Apply(*root, section);
    return Engine::JsonValue::Parse(
        UserDataJson::ToJson(section, UserDataJson::BigIntegerForm::DecimalString));
}

// The values a file or generation holds, its digest record aside.
std::optional<Engine::JsonValue> ReadValues(Type type, const FileSaveUtil::ReadResult& read) {
    if (read.state != FileSaveUtil::ReadState::Read) return std::nullopt;
    switch (type) {
        case Type::Currency:
            return ReadValues<UserData_Currency>(read.text);
        case Type::Battle:
            return ReadValues<UserData_Battle>(read.text);
        case Type::Upgrade:
            return ReadValues<UserData_Upgrade>(read.text);
        case Type::Weapon:
            return ReadValues<UserData_Weapon>(read.text);
        case Type::Summon:
            return ReadValues<UserData_Summon>(read.text);
        case Type::Option:
            break;
    }
    return ReadValues<UserData_Option>(read.text);
}

SectionInspection Inspect(const std::filesystem::path& directory, Type type) {
    const std::string fileName =
        std::string(UserData::FILE_NAME_PREFIX) + std::string(UserData::SectionName(type));
    SectionInspection inspection;
    inspection.type = type;
    inspection.file = FileSaveUtil::DiskName(fileName, FileSaveUtil::Encoded);
    const SaveGenerations::Checked checked = SaveGenerations::Read(directory / inspection.file);
    std::optional<Engine::JsonValue> values = ReadValues(type, checked.read);
    // Only a file that would load but for its record is told apart; any other damage says more.
    const bool mismatch = values && checked.digest == Kelvaro::Core::SaveDigest::Check::Mismatch;
    // Any digest result other than Mismatch passes, and the backup folder is not looked at in that
    // case.
    if (values && !mismatch) {
        inspection.state = State::Ok;
        inspection.values = std::move(values);
        return inspection;
    }
    const bool present = checked.read.state != FileSaveUtil::ReadState::Missing;
    const auto backups =
        SaveGenerations::Generations(directory / SaveGenerations::BackupFolderName, fileName);
    for (const auto& backup : backups) {
        const SaveGenerations::Checked generation = SaveGenerations::Read(backup);
        // A generation that is unusable or does not read is passed over, and the search goes on to
        // the next.
        if (!generation.Usable()) continue;
        if (std::optional<Engine::JsonValue> backupValues = ReadValues(type, generation.read)) {
            // The state keeps the reason the main file was refused, while backup and values
            // describe the generation that replaces it.
            inspection.state = mismatch ? State::DigestMismatch : State::RestoredFromBackup;
            inspection.backup = backup.filename().string();
            inspection.values = std::move(backupValues);
            return inspection;
        }
    }
    // Reached with no values to report. With no file but two unreadable backups, present is false
    // and the list is not empty, so the result is Damaged; Missing needs both to be absent.
    inspection.state = mismatch                      ? State::DigestMismatch
                       : present || !backups.empty() ? State::Damaged
                                                     : State::Missing;
    return inspection;
}
}  // namespace

const char* ToString(SectionInspection::State state) {
    switch (state) {
        case State::Ok:
            return "ok";
        case State::Missing:
            return "missing";
        case State::Damaged:
            return "damaged";
        case State::RestoredFromBackup:
            return "restored-from-backup";
        case State::DigestMismatch:
            return "digest-mismatch";
    }
    // Covers a value outside the enumerators, as the switch has no default.
    return "damaged";
}

std::vector<SectionInspection> InspectSaves(const std::filesystem::path& dataDirectory) {
    std::vector<SectionInspection> inspections;
    for (const Type type : UserData::AllTypes)
        inspections.push_back(Inspect(dataDirectory, type));
    return inspections;
}

}  // namespace Dunvarra::Common
