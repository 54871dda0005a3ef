#pragma once

#include "dunvarra/ui/ItemCard.h"
#include "engine/Object.h"

namespace Dunvarra::UI {

class CardPage_Contents;

/// A card in an equip slot. While a card is being placed its arrow shows, and pressing the slot
/// puts the card there; otherwise pressing a filled slot opens its detail popup.
class ItemCard_Equipped : public ItemCard {
public:
    void Bind(int index, Engine::GameObject* selectArrow, CardPage_Contents* page);
    int Index() const { return _index; }
    Engine::GameObject* SelectArrow() const { return _selectArrow; }
    bool VisibleFocusingArrow() const;
    void SetVisibleFocusingArrow(bool visible);

    void OnButtonEvent(Engine::UI::Button& button) override;
    void Start() override;

private:
    int _index = 0;
    Engine::GameObject* _selectArrow = nullptr;
    Engine::Ref<CardPage_Contents> _page;
};

}  // namespace Dunvarra::UI
