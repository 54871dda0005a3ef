#pragma once

#include <string>
#include <string_view>

#include "dunvarra/common/E_ItemType.h"

namespace Dunvarra::Common::UserDataToasts {

/// The locale entry `key` in the chosen language; the key itself when the entry is missing (logged
/// by the lookup).
std::string Text(std::string_view key);

/// The red "not enough" toast: the text of `localeKey` in Config::Color_RedError, with the
/// item type's icon and no amount.
void NotEnough(std::string_view localeKey, E_ItemType itemType);

/// A plain toast with the text of `localeKey`, no icon and no amount.
void Plain(std::string_view localeKey);

}  // namespace Dunvarra::Common::UserDataToasts
