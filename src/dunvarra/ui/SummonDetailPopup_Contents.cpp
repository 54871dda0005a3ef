/*
 * Formats the DPS of the summon found by id, converted to a big integer, as coloured rich text
 * ending in "/s"; when the lookup gives null, the number is left out.
 */
#include "dunvarra/ui/SummonDetailPopup_Contents.h"

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/NumberText.h"

namespace Dunvarra::UI {

std::string SummonDetailPopup_Contents::AttackText(std::string_view id) const {
    const auto* info = Common::LocalDataManager::GetSummonInfo(id);
    return "<color=#" + std::string(Config::Color_GreenEmphasis) + ">" +
           (info ? Common::NumberText::Amount(TorvinExtension::ToBigInt(info->DPS)) : std::string()) +
           "/s</color>";
}

}  // namespace Dunvarra::UI
