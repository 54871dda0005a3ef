#include "dunvarra/ui/SummonDetailPopup_Contents.h"

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"

namespace Dunvarra::UI {

std::string SummonDetailPopup_Contents::AttackText(std::string_view id) const {
    // The attack the summon fights with: its card's DPS grown by the card's level.
    const auto* info = Common::LocalDataManager::GetSummonInfo(id);
    const std::string attack =
        info ? Common::NumberText::Amount(Common::UserData::GetSummonAttack(id)) : std::string();
    return "<color=#" + std::string(Config::Color_GreenEmphasis) + ">" + attack + "/s</color>";
}

}  // namespace Dunvarra::UI
