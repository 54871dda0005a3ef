/*
 * Gives game code compile-time names for text keys, so a mistyped name stops the build, where a
 * mistyped string would only be logged at run time and shown as the raw key. The value of each
 * constant is spelled exactly like its name. The words themselves live in the Locale rows, so
 * changing a value here needs the same change in the table's data.
 */
#pragma once

#include <string_view>

namespace Kelvaro::Statics {

/// Keys of the Locale table that game code names (a holder of constants, not a table). The text
/// "UNABLE_WEAPON_LEVELUP" is looked up too but has no constant here.
struct LocaleKey {
    // Static constexpr members are implicitly inline, so many source files can include this
    // header. The views point at string literals, which last for the whole run and need no
    // allocation.
    static constexpr std::string_view ALPHABET = "ALPHABET";
    static constexpr std::string_view ALPHABET_UPPER = "ALPHABET_UPPER";
    static constexpr std::string_view ETC_STRINGS = "ETC_STRINGS";
    static constexpr std::string_view MENU_UPGRADES = "MENU_UPGRADES";
    static constexpr std::string_view MENU_WEAPONS = "MENU_WEAPONS";
    static constexpr std::string_view MENU_SUMMONS = "MENU_SUMMONS";
    static constexpr std::string_view MENU_DUNGEONS = "MENU_DUNGEONS";
    static constexpr std::string_view MENU_SHOP = "MENU_SHOP";
    static constexpr std::string_view GET = "GET";
    static constexpr std::string_view CANCEL = "CANCEL";
    static constexpr std::string_view ATTACK = "ATTACK";
    static constexpr std::string_view HP_REGEN = "HP_REGEN";
    static constexpr std::string_view DEFENCE = "DEFENCE";
    static constexpr std::string_view CRITICAL = "CRITICAL";
    static constexpr std::string_view RATE = "RATE";
    static constexpr std::string_view DAMAGE = "DAMAGE";
    static constexpr std::string_view SKILL_DAMAGE = "SKILL_DAMAGE";
    static constexpr std::string_view LEVELUP = "LEVELUP";
    static constexpr std::string_view ATKSPD_SEC = "ATKSPD_SEC";
    static constexpr std::string_view PERKS = "PERKS";
    static constexpr std::string_view LEVELUP_AT_ONCE = "LEVELUP_AT_ONCE";
    // EQUIP, EQUIPPED and UNEQUIP are whole texts of their own, not one stem with endings added,
    // so a language can use unrelated words for them.
    static constexpr std::string_view EQUIP = "EQUIP";
    static constexpr std::string_view EQUIPPED = "EQUIPPED";
    static constexpr std::string_view UNEQUIP = "UNEQUIP";
    static constexpr std::string_view INFORCE = "INFORCE";
    static constexpr std::string_view PASSIVE = "PASSIVE";
    static constexpr std::string_view NORMAL = "NORMAL";
    // A separate row from the plain NORMAL above, so the two can be worded differently. These
    // seven keys are strings without a number: their place in this list sets no rank.
    static constexpr std::string_view RARITY_NORMAL = "RARITY_NORMAL";
    static constexpr std::string_view RARITY_SUPERIOR = "RARITY_SUPERIOR";
    static constexpr std::string_view RARITY_MAGIC = "RARITY_MAGIC";
    static constexpr std::string_view RARITY_RARE = "RARITY_RARE";
    static constexpr std::string_view RARITY_LEGEND = "RARITY_LEGEND";
    static constexpr std::string_view RARITY_EPIC = "RARITY_EPIC";
    static constexpr std::string_view RARITY_ANCIENT = "RARITY_ANCIENT";
    static constexpr std::string_view NAME = "NAME";
    static constexpr std::string_view DESC = "DESC";
    static constexpr std::string_view GACHA = "GACHA";
    static constexpr std::string_view NOT_ENOUGH_GOLD = "NOT_ENOUGH_GOLD";
    static constexpr std::string_view NOT_ENOUGH_GEM = "NOT_ENOUGH_GEM";
    static constexpr std::string_view UNABLE_SUMMON_LEVELUP = "UNABLE_SUMMON_LEVELUP";
    static constexpr std::string_view EQUIP_EFFECT = "EQUIP_EFFECT";
    static constexpr std::string_view TOAST_BOSS_FAILED = "TOAST_BOSS_FAILED";
    static constexpr std::string_view TOAST_DEFEAT = "TOAST_DEFEAT";
    static constexpr std::string_view TOAST_ER_LAST_UNEQUIP = "TOAST_ER_LAST_UNEQUIP";
    static constexpr std::string_view TOAST_ER_COOLTIME = "TOAST_ER_COOLTIME";
    static constexpr std::string_view TOAST_ER_NEED2WEAPON = "TOAST_ER_NEED2WEAPON";
    // These five keys pair with the UPG_FX_PREFIX_ keys below by their endings: UPG_TITLE_ATK goes
    // with UPG_FX_PREFIX_ATK, and so on through ATKSPD, MAXHP, CRITRATE and CRITDMG.
    static constexpr std::string_view UPG_TITLE_ATK = "UPG_TITLE_ATK";
    static constexpr std::string_view UPG_TITLE_ATKSPD = "UPG_TITLE_ATKSPD";
    static constexpr std::string_view UPG_TITLE_MAXHP = "UPG_TITLE_MAXHP";
    static constexpr std::string_view UPG_TITLE_CRITRATE = "UPG_TITLE_CRITRATE";
    static constexpr std::string_view UPG_TITLE_CRITDMG = "UPG_TITLE_CRITDMG";
    static constexpr std::string_view UPG_FX_PREFIX_ATK = "UPG_FX_PREFIX_ATK";
    static constexpr std::string_view UPG_FX_PREFIX_ATKSPD = "UPG_FX_PREFIX_ATKSPD";
    static constexpr std::string_view UPG_FX_PREFIX_MAXHP = "UPG_FX_PREFIX_MAXHP";
    static constexpr std::string_view UPG_FX_PREFIX_CRITRATE = "UPG_FX_PREFIX_CRITRATE";
    static constexpr std::string_view UPG_FX_PREFIX_CRITDMG = "UPG_FX_PREFIX_CRITDMG";
};

}  // namespace Kelvaro::Statics
