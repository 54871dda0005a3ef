/*
 * Turns locale keys into toast popups: both toast functions resolve their key through Text, then
 * pass the finished string to PopupManager.
 */
#include "dunvarra/common/UserDataToasts.h"

#include "dunvarra/Config.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/ui/PopupManager.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::Common::UserDataToasts {

std::string Text(std::string_view key) {
    return Kelvaro::Statics::ExtensionMethod::Locale(key);
}

void NotEnough(std::string_view localeKey, E_ItemType itemType) {
    // The colour tag goes around the looked-up text, not the key, because the lookup needs the
    // bare key to find its entry.
    const std::string text =
        "<color=#" + std::string(Config::Color_RedError) + ">" + Text(localeKey) + "</color>";
    UI::PopupManager::CreateToastPopup(text, itemType, "");
}

void Plain(std::string_view localeKey) {
    UI::PopupManager::CreateToastPopup(Text(localeKey), E_ItemType::NONE, "");
}

}  // namespace Dunvarra::Common::UserDataToasts
