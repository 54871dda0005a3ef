/*
 * Turns a picked-up drop into one weapon card: the keyed StartDrop stores which weapon it stands
 * for, and EatItem hands that key to the user data.
 */
#include "dunvarra/battle/DropItem_Weapon.h"

#include "dunvarra/common/UserData.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

void DropItem_Weapon::StartDrop() {
    Engine::Log::Error("[DropItem_Weapon] StartDrop() 대신 StartDrop(string weaponKey) 를 사용하세요! ");
}

void DropItem_Weapon::StartDrop(std::string_view weaponKey) {
    BattleDropItem::StartDrop();
    _weaponKey = weaponKey;
    DropItemType = E_DropItemType::Weapon;
    if (_weaponKey.empty()) Engine::Log::Error("[DropItem_Weapon] weaponKey가 null 입니다!!");
}

void DropItem_Weapon::EatItem() {
    BattleDropItem::EatItem();
    if (_weaponKey.empty()) return;
    Common::UserData::AddWeaponCard(_weaponKey, 1);
    // With the key cleared, a repeated EatItem adds no second card.
    _weaponKey.clear();
}

}  // namespace Dunvarra::Battle
