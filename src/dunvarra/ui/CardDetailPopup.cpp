#include "dunvarra/ui/CardDetailPopup.h"

#include "dunvarra/ui/CardDetailPopup_Contents.h"

namespace Dunvarra::UI {

void CardDetailPopup::Bind(CardDetailPopup_Contents* contents) {
    _contents = contents;
}

void CardDetailPopup::Pop(const std::optional<CardOwnInfo>& own) {
    BasePopup::Pop();
    if (CardDetailPopup_Contents* contents = _contents.Get()) contents->Pop(own, *this);
}

}  // namespace Dunvarra::UI
