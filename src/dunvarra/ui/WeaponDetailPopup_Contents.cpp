/*
 * Fills in the weapon-specific parts of the card detail popup: the attack text, the equipped
 * button's sprite and the rule for taking a weapon out. The sprite and the rule each read the
 * equipped count afresh, so their thresholds must change together.
 */
#include "dunvarra/ui/WeaponDetailPopup_Contents.h"

#include <fmt/format.h>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserDataToasts.h"

namespace Dunvarra::UI {

std::string WeaponDetailPopup_Contents::AttackText(std::string_view id) const {
    const auto* info = Common::LocalDataManager::GetWeaponInfo(id);
    // An id without weapon info shows 0 and never reaches the equip-effect lookup.
    return fmt::format("{} <color=#{}>+{}%</color>", Common::UserDataToasts::Text("ATTACK"),
                       Config::Color_GreenEmphasis, info ? Common::UserData::GetWeaponEquipEffect(id) : 0.0f);
}

// The last equipped weapon's button looks disabled: it cannot be taken out.
std::string WeaponDetailPopup_Contents::EquippedButtonSprite() const {
    const auto* config = Common::LocalDataManager::SO_Config();
    if (config == nullptr) return {};
    return Common::UserData::GetEquippedWeaponCount() < 2 ? config->Sprite_Btn_Gray : config->Sprite_Btn_Red;
}

bool WeaponDetailPopup_Contents::TryUnEquip(std::string_view id) {
    if (Common::UserData::GetEquippedWeaponCount() <= 1) {
        Common::UserDataToasts::Plain("TOAST_ER_LAST_UNEQUIP");
        return false;
    }
    // With two or more equipped, the base class decides the outcome.
    return CardDetailPopup_Contents::TryUnEquip(id);
}

}  // namespace Dunvarra::UI
