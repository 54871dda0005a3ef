/*
 * Holds one weapon card's row and names the keys of 49 cards: seven rarity letters times seven
 * type codes. The keys are text to be matched with the table's data, so a renamed row shows up
 * only at run time, not when compiling. The members are plain column values without any computing
 * of their own, and Fields gives the list that binds each to its column.
 */
#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One weapon card (key W_<rarity letter>_<type code>); Sk1_Id .. Sk3_Id are SkillInfo keys,
/// empty for none.
class WeaponInfo : public Data {
public:
    // This text selects the table, so changing it cuts the type off from data stored under the old
    // name.
    static constexpr std::string_view TypeName = "WeaponInfo";

    // Row keys that game code names.
    static constexpr std::string_view W_N_RV = "W_N_RV";
    // The seven type codes also follow SK_ in SkillInfo's keys, as in W_N_SG and SK_SG.
    static constexpr std::string_view W_N_SG = "W_N_SG";
    static constexpr std::string_view W_N_AR = "W_N_AR";
    static constexpr std::string_view W_N_SM = "W_N_SM";
    static constexpr std::string_view W_N_MG = "W_N_MG";
    static constexpr std::string_view W_N_RF = "W_N_RF";
    static constexpr std::string_view W_N_DB = "W_N_DB";
    // The codes repeat in the same order for each rarity letter, so a new code needs seven
    // constants here, one per letter.
    static constexpr std::string_view W_S_RV = "W_S_RV";
    static constexpr std::string_view W_S_SG = "W_S_SG";
    static constexpr std::string_view W_S_AR = "W_S_AR";
    static constexpr std::string_view W_S_SM = "W_S_SM";
    static constexpr std::string_view W_S_MG = "W_S_MG";
    static constexpr std::string_view W_S_RF = "W_S_RF";
    static constexpr std::string_view W_S_DB = "W_S_DB";
    static constexpr std::string_view W_M_RV = "W_M_RV";
    static constexpr std::string_view W_M_SG = "W_M_SG";
    static constexpr std::string_view W_M_AR = "W_M_AR";
    static constexpr std::string_view W_M_SM = "W_M_SM";
    static constexpr std::string_view W_M_MG = "W_M_MG";
    static constexpr std::string_view W_M_RF = "W_M_RF";
    static constexpr std::string_view W_M_DB = "W_M_DB";
    static constexpr std::string_view W_R_RV = "W_R_RV";
    static constexpr std::string_view W_R_SG = "W_R_SG";
    static constexpr std::string_view W_R_AR = "W_R_AR";
    static constexpr std::string_view W_R_SM = "W_R_SM";
    static constexpr std::string_view W_R_MG = "W_R_MG";
    static constexpr std::string_view W_R_RF = "W_R_RF";
    static constexpr std::string_view W_R_DB = "W_R_DB";
    static constexpr std::string_view W_L_RV = "W_L_RV";
    static constexpr std::string_view W_L_SG = "W_L_SG";
    static constexpr std::string_view W_L_AR = "W_L_AR";
    static constexpr std::string_view W_L_SM = "W_L_SM";
    static constexpr std::string_view W_L_MG = "W_L_MG";
    static constexpr std::string_view W_L_RF = "W_L_RF";
    static constexpr std::string_view W_L_DB = "W_L_DB";
    static constexpr std::string_view W_E_RV = "W_E_RV";
    static constexpr std::string_view W_E_SG = "W_E_SG";
    static constexpr std::string_view W_E_AR = "W_E_AR";
    static constexpr std::string_view W_E_SM = "W_E_SM";
    static constexpr std::string_view W_E_MG = "W_E_MG";
    static constexpr std::string_view W_E_RF = "W_E_RF";
    static constexpr std::string_view W_E_DB = "W_E_DB";
    static constexpr std::string_view W_A_RV = "W_A_RV";
    static constexpr std::string_view W_A_SG = "W_A_SG";
    static constexpr std::string_view W_A_AR = "W_A_AR";
    static constexpr std::string_view W_A_SM = "W_A_SM";
    static constexpr std::string_view W_A_MG = "W_A_MG";
    static constexpr std::string_view W_A_RF = "W_A_RF";
    static constexpr std::string_view W_A_DB = "W_A_DB";

    float AtkRange = 0.0f;
    float AtkRateAdd = 0.0f;
    // A column of its own beside AtkRateAdd; both are float, so the compiler will not notice if
    // one is used for the other.
    float AtkRateAdd_Own = 0.0f;
    int BA_AnimCount = 0;
    float BA_CoolTime = 0.0f;
    std::string BA_Id;
    float BattleRange = 0.0f;
    // Decimal text, as in SummonInfo, so it must be parsed before any arithmetic and is empty
    // until a row fills it.
    std::string DPS;
    std::string IconPath;
    bool IsDuelWeapon = false;
    bool IsRange = false;
    std::string ModelPath;
    std::string Name;
    // A number held apart from the rarity letter in the key; nothing here keeps the two in step.
    int Rarity = 0;
    // The three slots are separate members, not a list, so a fourth skill needs a new member and a
    // new row in the field table. Test a slot for empty text before looking up its key.
    std::string Sk1_Id;
    std::string Sk2_Id;
    std::string Sk3_Id;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<WeaponInfo>& Fields();
};

}  // namespace Kelvaro::Statics
