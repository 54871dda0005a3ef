/*
 * Holds the column values of one unit row and names the keys of the player, nine E_ units and five
 * A_ units as constants.
 */
#pragma once

#include <string>
#include <string_view>

#include "kelvaro/statics/Data.h"

namespace Kelvaro::Statics {

/// One kind of fighting unit; found by key.
class UnitInfo : public Data {
public:
    static constexpr std::string_view TypeName = "UnitInfo";

    // Row keys that game code names.
    static constexpr std::string_view Player = "Player";
    // There is an E_Melee_Boss but no E_Melee_Elite among these, so a key cannot be built by
    // joining any kind with any suffix.
    static constexpr std::string_view E_Tanker_Boss = "E_Tanker_Boss";
    static constexpr std::string_view E_Melee_Boss = "E_Melee_Boss";
    static constexpr std::string_view E_Ranged_Boss = "E_Ranged_Boss";
    static constexpr std::string_view E_Tanker_Elite = "E_Tanker_Elite";
    static constexpr std::string_view E_Ranged_Elite = "E_Ranged_Elite";
    static constexpr std::string_view E_Ranged = "E_Ranged";
    static constexpr std::string_view E_Ranged_Tanker = "E_Ranged_Tanker";
    static constexpr std::string_view E_Melee = "E_Melee";
    static constexpr std::string_view E_Tanker = "E_Tanker";
    // The five A_ names are those of SummonInfo's card keys without the rarity letter: A_N_IceMage
    // and A_L_IceMage both reduce to A_IceMage.
    static constexpr std::string_view A_IceMage = "A_IceMage";
    static constexpr std::string_view A_Nightmare = "A_Nightmare";
    static constexpr std::string_view A_Death = "A_Death";
    static constexpr std::string_view A_Icicle = "A_Icicle";
    static constexpr std::string_view A_AngelMage = "A_AngelMage";

    float AtkRange = 0.0f;
    float AtkSpd = 0.0f;
    float BattleRange = 0.0f;
    // DeadBone and DeadGold are both int, so a mix-up of the two in the field table would compile
    // unnoticed.
    int DeadBone = 0;
    int DeadGold = 0;
    std::string FacePath;
    int HpBarSize = 0;
    bool IsRange = false;
    float MoveSpeed = 0.0f;
    int PoolCapacity = 0;
    std::string PoolPath;

    /// id, key, then the fields above in this order.
    static const Util::FieldTable<UnitInfo>& Fields();
};

}  // namespace Kelvaro::Statics
