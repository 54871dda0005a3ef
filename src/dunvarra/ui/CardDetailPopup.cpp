/*
 * Passes the popup's calls on to its contents object, which keeps the card on show.
 */
#include "dunvarra/ui/CardDetailPopup.h"

#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "engine/GameObject.h"

namespace Dunvarra::UI {

void CardDetailPopup::Bind(CardDetailPopup_Contents* contents) {
    _contents = contents;
}

void CardDetailPopup::Pop(const std::optional<CardOwnInfo>& own) {
    BasePopup::Pop();
    if (CardDetailPopup_Contents* contents = _contents.Get()) contents->Pop(own, *this);
}

void CardDetailPopup::RefreshTexts() {
    CardDetailPopup_Contents* contents = _contents.Get();
    if (contents == nullptr || !GetGameObject().ActiveSelf() || !contents->CurOwnInfo()) return;
    // The copy keeps SetInfo's argument apart from the stored optional that SetInfo assigns to.
    const std::optional<CardOwnInfo> shown = contents->CurOwnInfo();
    contents->SetInfo(shown);
}

}  // namespace Dunvarra::UI
