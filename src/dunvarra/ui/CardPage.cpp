/*
 * Ties the page's opening, closing and text refresh to its contents object. The base popup's step
 * runs first in Pop and Close, and a text refresh is skipped while the page is inactive.
 */
#include "dunvarra/ui/CardPage.h"

#include "dunvarra/ui/CardPage_Contents.h"
#include "engine/GameObject.h"

namespace Dunvarra::UI {

void CardPage::Bind(CardPage_Contents* contents) {
    _contents = contents;
}

void CardPage::Pop() {
    BasePopup::Pop();
    if (CardPage_Contents* contents = _contents.Get()) contents->Pop();
}

void CardPage::Close() {
    BasePopup::Close();
    if (CardPage_Contents* contents = _contents.Get()) contents->Close();
}

void CardPage::RefreshTexts() {
    CardPage_Contents* contents = _contents.Get();
    if (contents != nullptr && GetGameObject().ActiveSelf()) contents->RefreshCardTexts();
}

}  // namespace Dunvarra::UI
