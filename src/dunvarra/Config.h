#pragma once

#include <string>
#include <string_view>

#include "dunvarra/common/E_Rarity.h"

namespace Dunvarra {

/// The game's constants. Colours are six hex digits RRGGBB, for "<color=#...>" tags and
/// TorvinExtension::ParseColor_Hex.
class Config {
public:
    /// Lets the summon and weapon pages offer a draw for 100 gold.
    static constexpr bool CheatEnable = true;

    static constexpr std::string_view Color_Gold = "FFDE01";
    static constexpr std::string_view Color_Gem = "F131ED";
    static constexpr std::string_view Color_RedError = "E51B1B";
    static constexpr std::string_view Color_GrayUnable = "878787";
    static constexpr std::string_view Color_White = "FFFFFF";
    static constexpr std::string_view Color_Contents = "E7E7E7";
    static constexpr std::string_view Color_GreenEmphasis = "80FF69";
    static constexpr std::string_view Color_SummonHitBlue = "54EFF5";
    static constexpr std::string_view Color_PlayerHitRed = "F56565";

    static constexpr std::string_view Color_Normal = "E7E7E7";
    static constexpr std::string_view Color_Superior = "BA7F59";
    static constexpr std::string_view Color_Magic = "2ACF46";
    static constexpr std::string_view Color_Rare = "5094C6";
    static constexpr std::string_view Color_Legend = "E5A440";
    static constexpr std::string_view Color_Epic = "CB3FDB";
    static constexpr std::string_view Color_Ancient = "E54C37";

    static constexpr std::string_view TexName_Gold = "icon_Gold";
    static constexpr std::string_view TexName_Gem = "icon_Gem";

    static constexpr float NearPlayerDistance = 5.0f;
    /// The critical damage multiplier before a unit's critical-damage bonus is added.
    static constexpr float Battle_CritDmgMult_Base = 1.5f;

    /// The rarity's colour; Color_RedError for a value that is no rarity.
    static std::string_view GetRarityColor(Common::E_Rarity rarity);
    /// The English text of the rarity's "RARITY_..." locale entry; "Rarity Error!!!" for a value
    /// that is no rarity, the key itself when the entry is missing (logged).
    static std::string GetRarityName(Common::E_Rarity rarity);
};

}  // namespace Dunvarra
