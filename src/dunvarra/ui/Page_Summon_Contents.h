#pragma once

#include "dunvarra/ui/CardPage_Contents.h"

namespace Dunvarra::UI {

/// The summon page's contents: summon cards, the summon equip slots and the summon draw.
class Page_Summon_Contents : public CardPage_Contents {
public:
    void Cheat_GetRandomSummon() { Draw(); }
    void EquipSummonAt(int index) { EquipAt(index); }
};

}  // namespace Dunvarra::UI
