#pragma once

#include "dunvarra/ui/CardPage_Contents.h"

namespace Dunvarra::UI {

/// The weapon page's contents: weapon cards, the weapon equip slots and the weapon draw.
class Page_Weapon_Contents : public CardPage_Contents {
public:
    void Cheat_GetRandomWeapon() { Draw(); }
    void EquipWeaponAt(int index) { EquipAt(index); }
};

}  // namespace Dunvarra::UI
