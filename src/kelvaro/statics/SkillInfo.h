#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One skill: a weapon basic attack, a weapon skill or a summon skill; found by key.
class SkillInfo : public Data {
public:
    static constexpr std::string_view TypeName = "SkillInfo";

    // Row keys that game code names.
    static constexpr std::string_view SK_RV = "SK_RV";
    static constexpr std::string_view SK_SG = "SK_SG";
    static constexpr std::string_view SK_AR = "SK_AR";
    static constexpr std::string_view SK_SM = "SK_SM";
    static constexpr std::string_view SK_MG = "SK_MG";
    static constexpr std::string_view SK_RF = "SK_RF";
    static constexpr std::string_view SK_DB = "SK_DB";
    static constexpr std::string_view SK_DB_1 = "SK_DB_1";
    static constexpr std::string_view SK_DB_2 = "SK_DB_2";
    static constexpr std::string_view SK_DB_3 = "SK_DB_3";
    static constexpr std::string_view SK_DB_4 = "SK_DB_4";
    static constexpr std::string_view SK_SonicWave = "SK_SonicWave";
    static constexpr std::string_view SK_Blizzard = "SK_Blizzard";
    static constexpr std::string_view SK_Barrier = "SK_Barrier";
    static constexpr std::string_view SK_Incinerate = "SK_Incinerate";
    static constexpr std::string_view SK_RV_1 = "SK_RV_1";
    static constexpr std::string_view SK_RV_2 = "SK_RV_2";
    static constexpr std::string_view SK_RV_3 = "SK_RV_3";

    bool Auto_BackShot = false;
    float CoolTime = 0.0f;
    std::string IconPath;
    float PreviewRangeLength = 0.0f;
    float PreviewRangeWidth = 0.0f;
    std::string PreviewType;
    int SkillIndex = 0;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<SkillInfo>& Fields();
};

}  // namespace Kelvaro::Statics
