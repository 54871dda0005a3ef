/*
 * Uses the arrow's active state as the only record that a card is being placed, so showing or
 * hiding the arrow also switches what a press does.
 */
#include "dunvarra/ui/ItemCard_Equipped.h"

#include "dunvarra/ui/CardPage_Contents.h"
#include "engine/GameObject.h"

namespace Dunvarra::UI {

void ItemCard_Equipped::Bind(int index, Engine::GameObject* selectArrow, CardPage_Contents* page) {
    _index = index;
    _selectArrow = selectArrow;
    _page = page;
}

bool ItemCard_Equipped::VisibleFocusingArrow() const {
    return _selectArrow != nullptr && _selectArrow->ActiveSelf();
}

void ItemCard_Equipped::SetVisibleFocusingArrow(bool visible) {
    if (_selectArrow) _selectArrow->SetActive(visible);
}

void ItemCard_Equipped::Start() {
    SetVisibleFocusingArrow(false);
}

void ItemCard_Equipped::OnButtonEvent(Engine::UI::Button& button) {
    if (&button != BTN_ItemCard()) return;
    if (VisibleFocusingArrow()) {
        if (CardPage_Contents* page = _page.Get()) page->EquipAt(_index);
        // Returns even if the page is gone, so no popup opens during placing.
        return;
    }
    // An empty slot still has a type, so the id decides.
    if (!Id().empty()) ItemCard::OnButtonEvent(button);
}

}  // namespace Dunvarra::UI
