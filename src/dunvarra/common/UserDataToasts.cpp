/*
 * Looks up the English text for a locale key and hands it to PopupManager as a toast, either plain
 * or coloured.
 */
#include "dunvarra/common/UserDataToasts.h"

#include "dunvarra/Config.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/ui/PopupManager.h"

namespace Dunvarra::Common::UserDataToasts {

std::string EnglishText(std::string_view key) {
    const Kelvaro::Statics::Locale* locale = LocalDataManager::GetLocaleText(key);
    return locale ? locale->en : std::string(key);
}

void NotEnough(std::string_view localeKey, E_ItemType itemType) {
    // The colour tag is added around the looked-up text, so locale entries need no markup of their
    // own for this.
    const std::string text =
        "<color=#" + std::string(Config::Color_RedError) + ">" + EnglishText(localeKey) + "</color>";
    UI::PopupManager::CreateToastPopup(text, itemType, "");
}

void Plain(std::string_view localeKey) {
    UI::PopupManager::CreateToastPopup(EnglishText(localeKey), E_ItemType::NONE, "");
}

}  // namespace Dunvarra::Common::UserDataToasts
