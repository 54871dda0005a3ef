#include "dunvarra/common/SaveInspection.h"

#include <optional>

#include "dunvarra/common/UserDataJson.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"

namespace Dunvarra::Common {

namespace {
using Kelvaro::Core::FileSaveUtil;
using State = SectionInspection::State;
using Type = UserData::E_UserDataType;

template <typename Section>
std::optional<Engine::JsonValue> ReadValues(const std::string& text) {
    const std::optional<Engine::JsonValue> root = Engine::JsonValue::Parse(text);
    if (!root || !UserDataJson::CanRead<Section>(*root)) return std::nullopt;
    Section section;
    UserDataJson::Apply(*root, section);
    return Engine::JsonValue::Parse(
        UserDataJson::ToJson(section, UserDataJson::BigIntegerForm::DecimalString));
}

std::optional<Engine::JsonValue> ReadValues(Type type, const std::filesystem::path& file) {
    const FileSaveUtil::ReadResult read = FileSaveUtil::ReadPath(file, FileSaveUtil::Encoded);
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
    const std::filesystem::path file = directory / inspection.file;
    const bool present = Engine::Files::Exists(file);
    if (present) {
        if (std::optional<Engine::JsonValue> values = ReadValues(type, file)) {
            inspection.state = State::Ok;
            inspection.values = std::move(values);
            return inspection;
        }
    }
    const auto backups = Kelvaro::Core::SaveGenerations::Generations(
        directory / Kelvaro::Core::SaveGenerations::BackupFolderName, fileName);
    for (const auto& backup : backups) {
        if (std::optional<Engine::JsonValue> values = ReadValues(type, backup)) {
            inspection.state = State::RestoredFromBackup;
            inspection.backup = backup.filename().string();
            inspection.values = std::move(values);
            return inspection;
        }
    }
    inspection.state = present || !backups.empty() ? State::Damaged : State::Missing;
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
    }
    return "damaged";
}

std::vector<SectionInspection> InspectSaves(const std::filesystem::path& dataDirectory) {
    std::vector<SectionInspection> inspections;
    for (const Type type : UserData::AllTypes)
        inspections.push_back(Inspect(dataDirectory, type));
    return inspections;
}

}  // namespace Dunvarra::Common
