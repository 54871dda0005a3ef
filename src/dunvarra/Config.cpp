/*
 * Looks up a rarity's colour and localized name in one shared table, so both getters search the
 * same way and differ only in their fallback when no row matches.
 */
#include "dunvarra/Config.h"

#include "dunvarra/common/LocalDataManager.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/LocaleKey.h"

namespace Dunvarra {

namespace {

using Common::E_Rarity;
using Kelvaro::Statics::LocaleKey;

struct RarityLook {
    E_Rarity rarity;
    std::string_view color;
    std::string_view nameKey;
};

// Rows are matched by their rarity field, not by position, so their order is free; a rarity
// without a row gets the error colour and error name.
constexpr RarityLook Rarities[] = {
    {E_Rarity::Normal, Config::Color_Normal, LocaleKey::RARITY_NORMAL},
    {E_Rarity::Superior, Config::Color_Superior, LocaleKey::RARITY_SUPERIOR},
    {E_Rarity::Magic, Config::Color_Magic, LocaleKey::RARITY_MAGIC},
    {E_Rarity::Rare, Config::Color_Rare, LocaleKey::RARITY_RARE},
    {E_Rarity::Legend, Config::Color_Legend, LocaleKey::RARITY_LEGEND},
    {E_Rarity::Epic, Config::Color_Epic, LocaleKey::RARITY_EPIC},
    {E_Rarity::Ancient, Config::Color_Ancient, LocaleKey::RARITY_ANCIENT},
};

// The result points into the constant table, so it stays valid; callers must test for null before
// reading it.
const RarityLook* Find(E_Rarity rarity) {
    for (const RarityLook& look : Rarities)
        if (look.rarity == rarity) return &look;
    return nullptr;
}

}  // namespace

std::string_view Config::GetRarityColor(E_Rarity rarity) {
    const RarityLook* look = Find(rarity);
    return look ? look->color : Color_RedError;
}

std::string Config::GetRarityName(E_Rarity rarity) {
    const RarityLook* look = Find(rarity);
    if (look == nullptr) return "Rarity Error!!!";
    return Kelvaro::Statics::ExtensionMethod::Locale(look->nameKey);
}

}  // namespace Dunvarra
