#pragma once

// Small static tables for the progress tests, benchmarks and fuzzing: written into a folder that
// becomes the resource root, then loaded as start-up loads the shipped ones. Header-only, so that
// the benchmark and fuzz programs can use it without the test library.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace TestSupport {

/// Table name -> JSON text. Levels: A(L) = 100 * (L - 1) accumulated experience for L = 1 .. 65
/// (the graph spans 64 steps, so every level lands on a whole sample); upgrade prices
/// 100 * (L - 1) + 50 (Atk), + 60 (AtkSpd), + 70 (Hp), + 80 (CritRate), + 90 (CritDmg); card
/// level-ups need 2 cards up to level 3, then 5; every draw is Superior (rarity 1).
inline std::map<std::string, std::string> ProgressTableTexts() {
    std::string samples = R"([{"id":0,"Value":""})";
    for (int id = 1; id <= 66; ++id)
        samples += fmt::format(R"(,{{"id":{},"Value":"{}"}})", id, 100 * (id - 1));
    samples += "]";
    std::string graphs = R"([{"key":""})";
    const std::pair<const char*, int> graphAdds[] = {{"PG_LEVELUP_ACCEXP", 0}, {"PG_UPG_ATK", 50},
                                                     {"PG_UPG_ATKSPD", 60},    {"PG_UPG_HP", 70},
                                                     {"PG_UPG_CRITRATE", 80},  {"PG_UPG_CRITDMG", 90}};
    for (const auto& [key, add] : graphAdds)
        graphs += fmt::format(
            R"(,{{"key":"{}","Add":{},"Sampling_StartLv":1,"Sampling_EndLv":65,"Sampling_NewTotalLv":64,"TotalMult":1}})",
            key, add);
    graphs += "]";
    return {
        {"RemoteConfig", R"([{"key":""},
            {"key":"Battle_BossStageCycle","value":"5"},
            {"key":"KillCountHuddlePerStage","value":"40"},
            {"key":"WeaponEquipMaxCount","value":"2"},
            {"key":"SummonEquipMaxCount","value":"4"},
            {"key":"System_SamplingPowMaxLevel","value":"66"},
            {"key":"Stat_PerLv_Atk","value":"2"},
            {"key":"Stat_PerLv_MaxHp","value":"10"},
            {"key":"Stat_PerUpg_Atk","value":"3"},
            {"key":"Stat_PerUpg_MaxHp","value":"20"},
            {"key":"Stat_PerUpg_AtkSpd","value":"0.5"},
            {"key":"Stat_PerUpg_CritRate","value":"0.25"},
            {"key":"Stat_PerUpg_CritDmg","value":"0.125"},
            {"key":"Stat_AtkSpdRate_Max","value":"1"},
            {"key":"Card_LevelGrowth","value":"1.5"},
            {"key":"Away_RewardShare","value":"0.5"}])"},
        {"UnitInfo", R"([{"key":""},
            {"key":"Player","AtkSpd":1.5,"AtkRange":3,"BattleRange":4,"MoveSpeed":6},
            {"key":"A_IceMage","IsRange":true,"AtkSpd":1},
            {"key":"A_Nightmare","IsRange":false},
            {"key":"A_Death","IsRange":false},
            {"key":"A_Icicle","IsRange":true},
            {"key":"A_AngelMage","IsRange":true}])"},
        {"SummonInfo", R"([{"key":""},
            {"key":"A_N_IceMage","Rarity":0,"UnitId":"A_IceMage","DPS":"10"},
            {"key":"A_N_Nightmare","Rarity":0,"UnitId":"A_Nightmare","DPS":"10"},
            {"key":"A_N_Death","Rarity":0,"UnitId":"A_Death","DPS":"10"},
            {"key":"A_N_Icicle","Rarity":0,"UnitId":"A_Icicle","DPS":"10"},
            {"key":"A_N_AngelMage","Rarity":0,"UnitId":"A_AngelMage","DPS":"10"},
            {"key":"A_S_Death","Rarity":1,"UnitId":"A_Death","DPS":"20"}])"},
        {"WeaponInfo", R"([{"key":""},
            {"key":"W_N_RV","Rarity":0,"Name":"Revolver"},
            {"key":"W_S_SG","Rarity":1,"Name":"Shotgun"},
            {"key":"W_R_RV","Rarity":3,"Name":"Red revolver"}])"},
        {"PowSample", samples},
        {"PowGraphInfo", graphs},
        {"LevelUpInfo_Summon", R"([{"id":0},
            {"id":1,"RequireCardAmount":2},{"id":2,"RequireCardAmount":2},{"id":3,"RequireCardAmount":2},
            {"id":4,"RequireCardAmount":5}])"},
        {"GachaRateInfo", R"([{"id":0},{"id":1,"Rate":10000},{"id":6,"Rate":0}])"},
        {"Locale", R"([{"key":""},
            {"key":"NOT_ENOUGH_GOLD","en":"Not enough gold"},
            {"key":"NOT_ENOUGH_GEM","en":"Not enough gems"},
            {"key":"UNABLE_SUMMON_LEVELUP","en":"Not enough summon cards"},
            {"key":"UNABLE_WEAPON_LEVELUP","en":"Not enough weapon cards"}])"},
    };
}

/// Writes `tables` as shipped resources under `root` (version 1 each) and loads them into the
/// table store, with `root` as the resource root from now on.
inline void LoadProgressTables(const std::filesystem::path& root,
                               const std::map<std::string, std::string>& tables = ProgressTableTexts()) {
    const std::filesystem::path folder = root / "text" / "statics";
    std::filesystem::create_directories(folder);
    std::string versions = "{";
    for (const auto& [name, text] : tables) {
        std::ofstream(folder / (name + "_1.json"), std::ios::binary) << text;
        versions += fmt::format(R"({}"{}":1)", versions.size() > 1 ? "," : "", name);
    }
    std::ofstream(folder / "versions.json", std::ios::binary) << versions << "}";
    Engine::Resources::SetRoot(root.string());
    Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
    Kelvaro::Statics::Helper::Load(nullptr);
    Kelvaro::Statics::DataBase::SetInitialized();
}

}  // namespace TestSupport
