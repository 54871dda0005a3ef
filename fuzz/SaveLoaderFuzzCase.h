#pragma once

// One input of the section-loader fuzzer: shared by the fuzzer and by the test that replays the
// seed corpus and every crash found so far. Header-only, so the test needs no fuzzing build.
//
// Input: the first byte picks the section (value % 6, the E_UserDataType order); with its high
// bit set the rest is the section's JSON, which is wrapped as the game wraps it (Base64 of
// UTF-16LE), otherwise the rest is the file exactly as on disk.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserDataJson.h"
#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "kelvaro/core/ExtensionMethod.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"
#include "support/ProgressTables.h"

namespace SaveFuzz {

namespace fs = std::filesystem;
using Dunvarra::Common::UserData;
using Type = UserData::E_UserDataType;

/// The tables and a save folder whose six files are a fresh install's; one per fuzzing process or
/// per test. `scratch` must be an empty folder that outlives the environment.
class Environment {
public:
    explicit Environment(const fs::path& scratch) : _saves(scratch / "saves") {
        Engine::Log::SetEchoToStandardError(false);
        TestSupport::LoadProgressTables(scratch / "tables");
        fs::create_directories(_saves);
        Engine::Application::SetPersistentDataPath(_saves.string());
        UserData::Init();
        UserData::SaveAll();
        for (const Type type : UserData::AllTypes)
            _fresh[Index(type)] = *Engine::Files::ReadAllText(SectionPath(type));
        Restart();
    }

    static std::string FileName(Type type) {
        return std::string(UserData::FILE_NAME_PREFIX) + std::string(UserData::SectionName(type));
    }
    static std::size_t Index(Type type) { return static_cast<std::size_t>(type); }

    /// A fresh install's files, except that `type`'s holds `content`; no backups, nothing set aside.
    void Prepare(Type type, const std::string& content) const {
        Restart();
        for (const std::string& name : Engine::Files::ListDirectory(_saves)) {
            const fs::path path = _saves / name;
            const auto fresh = std::find_if(std::begin(UserData::AllTypes), std::end(UserData::AllTypes),
                                            [&](Type each) { return SectionPath(each) == path; });
            if (fresh == std::end(UserData::AllTypes)) {
                std::error_code ignored;
                fs::remove_all(path, ignored);
            } else if (*fresh != type) {
                WriteFile(path, _fresh[Index(*fresh)]);
            }
        }
        WriteFile(SectionPath(type), content);
    }

    /// What a new run of the game sees: only the files.
    static void Restart() {
        UserData::Reset();
        Kelvaro::Core::SaveGenerations::Reset();
    }

    fs::path SectionPath(Type type) const {
        return _saves /
               Kelvaro::Core::FileSaveUtil::DiskName(FileName(type), Kelvaro::Core::FileSaveUtil::Encoded);
    }

private:
    // Plain writes: only what the game itself writes needs to be atomic.
    static void WriteFile(const fs::path& path, const std::string& content) {
        if (Engine::Files::ReadAllText(path) == content) return;
        if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(content.data(), 1, content.size(), file);
            std::fclose(file);
        }
    }

    fs::path _saves;
    std::string _fresh[6];
};

/// Every section as the game would save it now.
inline std::array<std::string, 6> Sections() {
    using namespace Dunvarra::Common;
    return {UserDataJson::ToJson(UserData::Currency()), UserDataJson::ToJson(UserData::Battle()),
            UserDataJson::ToJson(UserData::Upgrade()),  UserDataJson::ToJson(UserData::Weapon()),
            UserDataJson::ToJson(UserData::Summon()),   UserDataJson::ToJson(UserData::Option())};
}

/// The operations that read what was loaded: power, stats, formation, level-ups, an upgrade.
inline void Play() {
    using Dunvarra::Common::E_UpgradeCategory;
    UserData::UpdateTotalPower();
    UserData::GetPlayerStat();
    for (const auto& summon : UserData::GetSummonEquipList())
        if (summon) UserData::GetEquippedSummonIndex_WithRangeCondition(summon->Id, true);
    UserData::GetWeaponEquipList();
    UserData::LevelUpAllAvailableSummon();
    UserData::LevelUpAllAvailableWeapon();
    UserData::TryUpgradeStat(E_UpgradeCategory::CritDmg, false);
    UserData::AddExp(1);
}

/// Starts the game with the input as its section's file, plays a little, saves, and starts again.
/// Returns the first promise that did not hold, empty when all did: whatever the file held, the
/// game starts with every section, and what it saved reads back to the same sections.
inline std::string RunInput(const Environment& environment, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const Type type = UserData::AllTypes[data[0] % 6];
    std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 0x80) != 0) content = Kelvaro::Core::ExtensionMethod::EncodeToBase64(content);

    environment.Prepare(type, content);
    UserData::Init();
    Play();
    const std::array<std::string, 6> first = Sections();
    UserData::SaveAll();
    Environment::Restart();
    UserData::Init();
    const std::array<std::string, 6> second = Sections();
    for (const Type each : UserData::AllTypes) {
        const std::size_t i = Environment::Index(each);
        if (first[i] != second[i])
            return "the " + std::string(UserData::SectionName(each)) +
                   " section did not read back the same:\n" + first[i] + "\n" + second[i];
    }
    return {};
}

}  // namespace SaveFuzz
