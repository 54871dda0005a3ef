#pragma once

#include "dunvarra/ui/BasePopup.h"
#include "engine/Object.h"

namespace Dunvarra::UI {

class CardPage_Contents;

/// A card collection page of the menu bar: opening it leaves any placing of a card and shows the
/// slots and the owned cards afresh.
class CardPage : public BasePopup {
public:
    void Bind(CardPage_Contents* contents);
    CardPage_Contents* Contents() const { return _contents.Get(); }

    void Pop() override;
    void Close() override;
    /// An open page writes its cards' names, levels and the odds again (a new language or notation).
    void RefreshTexts() override;

private:
    Engine::Ref<CardPage_Contents> _contents;
};

/// The summon page.
class Page_Summon : public CardPage {};
/// The weapon page.
class Page_Weapon : public CardPage {};

}  // namespace Dunvarra::UI
