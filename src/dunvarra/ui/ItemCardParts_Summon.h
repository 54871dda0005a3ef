#pragma once

#include "dunvarra/ui/CardKind.h"
#include "dunvarra/ui/ItemCardParts.h"

namespace Dunvarra::UI {

/// The strip of a summon card.
class ItemCardParts_Summon : public ItemCardParts {
public:
    void SetInfo(Common::E_ItemType /*type*/, std::string_view id, int /*amount*/) override {
        Show(CardKind::Summon(), id);
    }
};

}  // namespace Dunvarra::UI
