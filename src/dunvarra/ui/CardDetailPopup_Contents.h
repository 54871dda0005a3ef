#pragma once

#include <optional>

#include "dunvarra/ui/CardDetailPopup_Contents_Base.h"
#include "dunvarra/ui/CardKind.h"
#include "engine/Object.h"

namespace Dunvarra::UI {

class BasePopup;
class CardPage_Contents;
class ItemCard;

/// A card's details: name, rarity, level, progress, attack, and the equip and level-up buttons.
/// Equipping starts placing the card on its page; levelling up keeps the popup open.
class CardDetailPopup_Contents : public CardDetailPopup_Contents_Base {
public:
    void Bind(const CardKind& kind, ItemCard* card, CardPage_Contents* page);
    const std::optional<CardOwnInfo>& CurOwnInfo() const { return _curOwnInfo; }
    ItemCard* Card() const { return _card.Get(); }

    void Pop(const std::optional<CardOwnInfo>& own, BasePopup& hostPopup);
    void Close() {}
    void SetInfo(const std::optional<CardOwnInfo>& own);
    void OnButtonEvent(Engine::UI::Button& button) override;

protected:
    /// The attack line of the card.
    virtual std::string AttackText(std::string_view id) const = 0;
    /// The equip button's sprite while the card is equipped.
    virtual std::string EquippedButtonSprite() const;
    /// Takes the card out of its slot; false (the popup stays) when refused.
    virtual bool TryUnEquip(std::string_view id);
    virtual std::string_view NullMessage() const = 0;

    const CardKind& Kind() const { return *_kind; }
    CardPage_Contents* Page() const { return _page.Get(); }

private:
    void ClosePopup();

    const CardKind* _kind = &CardKind::Summon();
    Engine::Ref<ItemCard> _card;
    Engine::Ref<CardPage_Contents> _page;
    std::optional<CardOwnInfo> _curOwnInfo;
    Engine::Ref<BasePopup> _hostPopup;
};

}  // namespace Dunvarra::UI
