#pragma once

#include "dunvarra/ui/CardKind.h"
#include "dunvarra/ui/ItemCardParts.h"

namespace Dunvarra::UI {

/// The strip of a weapon card.
class ItemCardParts_Weapon : public ItemCardParts {
public:
    void SetInfo(Common::E_ItemType /*type*/, std::string_view id, int /*amount*/) override {
        Show(CardKind::Weapon(), id);
    }
};

}  // namespace Dunvarra::UI
