#pragma once

#include <optional>

#include "dunvarra/ui/BasePopup.h"
#include "dunvarra/ui/CardKind.h"
#include "engine/Object.h"

namespace Dunvarra::UI {

class CardDetailPopup_Contents;

/// The popup over a card's page that holds the card's details.
class CardDetailPopup : public BasePopup {
public:
    void Bind(CardDetailPopup_Contents* contents);
    CardDetailPopup_Contents* Contents() const { return _contents.Get(); }

    /// Registers and shows the popup, then fills it (a card not owned keeps the previous contents).
    void Pop(const std::optional<CardOwnInfo>& own);
    /// An open popup writes the shown card's texts again (a new language or notation).
    void RefreshTexts() override;
    using BasePopup::Pop;

private:
    Engine::Ref<CardDetailPopup_Contents> _contents;
};

/// A summon's detail popup.
class SummonDetailPopup : public CardDetailPopup {};
/// A weapon's detail popup.
class WeaponDetailPopup : public CardDetailPopup {};

}  // namespace Dunvarra::UI
