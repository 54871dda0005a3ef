/*
 * Describes one summon card's row and names the keys of 35 cards: seven rarity letters times five
 * names. The members hold the column values as they were read, and Fields gives the list that
 * binds them to their columns. The keys are plain text, so the compiler cannot tell when one no
 * longer matches a row of the table.
 */
#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One summon card (key A_<rarity letter>_<name>); DPS is a big integer as decimal text.
class SummonInfo : public Data {
public:
    // The table is looked up under this name, so it must stay equal to the name the data uses.
    static constexpr std::string_view TypeName = "SummonInfo";

    // Row keys that game code names.
    static constexpr std::string_view A_N_IceMage = "A_N_IceMage";
    static constexpr std::string_view A_N_Nightmare = "A_N_Nightmare";
    static constexpr std::string_view A_N_Death = "A_N_Death";
    static constexpr std::string_view A_N_Icicle = "A_N_Icicle";
    static constexpr std::string_view A_N_AngelMage = "A_N_AngelMage";
    // Each rarity letter repeats the same five names in the same order, so a new name needs seven
    // constants and a new letter five.
    static constexpr std::string_view A_S_IceMage = "A_S_IceMage";
    static constexpr std::string_view A_S_Nightmare = "A_S_Nightmare";
    static constexpr std::string_view A_S_Death = "A_S_Death";
    static constexpr std::string_view A_S_Icicle = "A_S_Icicle";
    static constexpr std::string_view A_S_AngelMage = "A_S_AngelMage";
    static constexpr std::string_view A_M_IceMage = "A_M_IceMage";
    static constexpr std::string_view A_M_Nightmare = "A_M_Nightmare";
    static constexpr std::string_view A_M_Death = "A_M_Death";
    static constexpr std::string_view A_M_Icicle = "A_M_Icicle";
    static constexpr std::string_view A_M_AngelMage = "A_M_AngelMage";
    static constexpr std::string_view A_R_IceMage = "A_R_IceMage";
    static constexpr std::string_view A_R_Nightmare = "A_R_Nightmare";
    static constexpr std::string_view A_R_Death = "A_R_Death";
    static constexpr std::string_view A_R_Icicle = "A_R_Icicle";
    static constexpr std::string_view A_R_AngelMage = "A_R_AngelMage";
    static constexpr std::string_view A_L_IceMage = "A_L_IceMage";
    static constexpr std::string_view A_L_Nightmare = "A_L_Nightmare";
    static constexpr std::string_view A_L_Death = "A_L_Death";
    static constexpr std::string_view A_L_Icicle = "A_L_Icicle";
    static constexpr std::string_view A_L_AngelMage = "A_L_AngelMage";
    static constexpr std::string_view A_E_IceMage = "A_E_IceMage";
    static constexpr std::string_view A_E_Nightmare = "A_E_Nightmare";
    static constexpr std::string_view A_E_Death = "A_E_Death";
    static constexpr std::string_view A_E_Icicle = "A_E_Icicle";
    static constexpr std::string_view A_E_AngelMage = "A_E_AngelMage";
    static constexpr std::string_view A_A_IceMage = "A_A_IceMage";
    static constexpr std::string_view A_A_Nightmare = "A_A_Nightmare";
    static constexpr std::string_view A_A_Death = "A_A_Death";
    static constexpr std::string_view A_A_Icicle = "A_A_Icicle";
    static constexpr std::string_view A_A_AngelMage = "A_A_AngelMage";

    float AtkRateAdd_Own = 0.0f;
    // Kept as text because the number may exceed the built-in integer types; it is empty, not "0",
    // until a row fills it.
    std::string DPS;
    std::string Name;
    // Stored apart from the letter in the key, and nothing in this type ties the two together, so
    // a change to one must be made to the other in the data.
    int Rarity = 0;
    // SkillId and UnitId are both text, so swapping their pointers in the field table would still
    // compile.
    std::string SkillId;
    std::string UnitId;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<SummonInfo>& Fields();
};

}  // namespace Kelvaro::Statics
