#pragma once

#include <string>
#include <string_view>

#include "dunvarra/common/E_ItemType.h"
#include "dunvarra/common/E_Rarity.h"
#include "dunvarra/ui/ItemCard_Base.h"

namespace Dunvarra::UI {

class ItemCardParts;

/// One card: a rarity frame, a face, an amount and, for weapons and summons, a level strip and an
/// equipped badge. Pressing it opens the card's detail popup.
class ItemCard : public ItemCard_Base {
public:
    Engine::UI::Button* BTN_ItemCard() const { return _btnItemCard; }
    void SetBTN_ItemCard(Engine::UI::Button* button);
    void SetParts(ItemCardParts* weaponParts, ItemCardParts* summonParts);

    Common::E_ItemType ItemType() const { return _itemType; }
    const std::string& Id() const { return _id; }

    virtual void SetInfo(Common::E_ItemType type, std::string_view id, int amount);
    void SetUIData(Common::E_Rarity rarity, std::string_view imgHref, std::string_view amountText);
    virtual void SetEmptyInfo(Common::E_ItemType type);
    void OnButtonEvent(Engine::UI::Button& button) override;

private:
    void ShowCard(ItemCardParts* parts, Common::E_ItemType type, std::string_view id, int amount);

    Engine::UI::Button* _btnItemCard = nullptr;
    ItemCardParts* _weaponParts = nullptr;
    ItemCardParts* _summonParts = nullptr;
    Common::E_ItemType _itemType = Common::E_ItemType::NONE;
    std::string _id;
};

}  // namespace Dunvarra::UI
