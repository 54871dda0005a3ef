// The attack lines and the equip rules that differ between summon and weapon details.
#include <fmt/format.h>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserDataToasts.h"
#include "dunvarra/ui/SummonDetailPopup_Contents.h"
#include "dunvarra/ui/WeaponDetailPopup_Contents.h"

namespace Dunvarra::UI {

// DPS is already text in the summon's data and is shown as it stands. An unknown id leaves only
// the coloured unit.
std::string SummonDetailPopup_Contents::AttackText(std::string_view id) const {
    const auto* info = Common::LocalDataManager::GetSummonInfo(id);
    return "<color=#" + std::string(Config::Color_GreenEmphasis) + ">" + (info ? info->DPS : std::string()) +
           "/s</color>";
}

std::string WeaponDetailPopup_Contents::AttackText(std::string_view id) const {
    const auto* info = Common::LocalDataManager::GetWeaponInfo(id);
    // The rate is printed without scaling, so 12.5 reads as +12.5%. An unknown id counts as zero.
    return fmt::format("{} <color=#{}>+{}%</color>", Common::UserDataToasts::EnglishText("ATTACK"),
                       Config::Color_GreenEmphasis, info ? info->AtkRateAdd : 0.0f);
}

std::string WeaponDetailPopup_Contents::EquippedButtonSprite() const {
    const auto* config = Common::LocalDataManager::SO_Config();
    if (config == nullptr) return {};
    // Gray announces that TryUnEquip will refuse, as fewer than two weapons are equipped. The
    // sprite alone does not block the click.
    return Common::UserData::GetEquippedWeaponCount() < 2 ? config->Sprite_Btn_Gray : config->Sprite_Btn_Red;
}

bool WeaponDetailPopup_Contents::TryUnEquip(std::string_view id) {
    // Tested before the base class empties the slot, so one weapon stays equipped: from two, one
    // may go; from one, the player gets a toast and the popup stays open.
    if (Common::UserData::GetEquippedWeaponCount() <= 1) {
        Common::UserDataToasts::Plain("TOAST_ER_LAST_UNEQUIP");
        return false;
    }
    return CardDetailPopup_Contents::TryUnEquip(id);
}

}  // namespace Dunvarra::UI
