#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One named setting (key = its name); its value is read as an integer or a float where it is used.
class RemoteConfig : public Data {
public:
    static constexpr std::string_view TypeName = "RemoteConfig";

    // Row keys that game code names.
    static constexpr std::string_view Battle_BossStageCycle = "Battle_BossStageCycle";
    static constexpr std::string_view KillCountHuddlePerStage = "KillCountHuddlePerStage";
    static constexpr std::string_view AllyComeBackDistanceToPlayer = "AllyComeBackDistanceToPlayer";
    static constexpr std::string_view WeaponSkillCount = "WeaponSkillCount";
    static constexpr std::string_view SummonEquipMaxCount = "SummonEquipMaxCount";
    static constexpr std::string_view WeaponEquipMaxCount = "WeaponEquipMaxCount";
    static constexpr std::string_view Battle_BossClearLimitTimeSec = "Battle_BossClearLimitTimeSec";
    static constexpr std::string_view Battle_BossFail_DecreaseStage = "Battle_BossFail_DecreaseStage";
    static constexpr std::string_view Stage_BossHPMultiplyThenNormalEnemy =
        "Stage_BossHPMultiplyThenNormalEnemy";
    static constexpr std::string_view System_SamplingPowMaxLevel = "System_SamplingPowMaxLevel";
    static constexpr std::string_view Stat_PerLv_Atk = "Stat_PerLv_Atk";
    static constexpr std::string_view Stat_PerLv_MaxHp = "Stat_PerLv_MaxHp";
    static constexpr std::string_view Stat_PerUpg_Atk = "Stat_PerUpg_Atk";
    static constexpr std::string_view Stat_PerUpg_MaxHp = "Stat_PerUpg_MaxHp";
    static constexpr std::string_view Stat_PerUpg_AtkSpd = "Stat_PerUpg_AtkSpd";
    static constexpr std::string_view Stat_PerUpg_CritRate = "Stat_PerUpg_CritRate";
    static constexpr std::string_view Stat_PerUpg_CritDmg = "Stat_PerUpg_CritDmg";
    static constexpr std::string_view WeaponSwapCoolTime = "WeaponSwapCoolTime";

    std::string value;

    /// The setting `key` read as a decimal integer; 0 when it does not parse. A missing setting logs
    /// an error and reads 0.
    static int GetInt(std::string_view key);
    /// The setting `key` read as a decimal number; 0 when it does not parse or is missing (logged).
    static float GetFloat(std::string_view key);

    /// The values a setting that sizes a list, a loop or a count may take. The settings come from a
    /// server: an unbounded one could make a new save allocate without end.
    struct IntRange {
        std::string_view key;
        int minimum;
        int maximum;
        std::string_view use;  // what the setting counts, for people
    };
    /// Every bounded setting, in a fixed order.
    static std::span<const IntRange> IntRanges();
    /// The range of `key`; nullptr for a setting without one.
    static const IntRange* RangeOf(std::string_view key);
    /// GetInt held to the range of `key` (plain GetInt for a setting without one): a value outside
    /// logs a warning, once per setting and value, and gives the nearest end of the range.
    static int GetIntInRange(std::string_view key);

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<RemoteConfig>& Fields();
};

}  // namespace Kelvaro::Statics
