#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dunvarra/ui/CardKind.h"
#include "dunvarra/ui/CardPage_Contents_Base.h"
#include "dunvarra/ui/DrawRevealPopup.h"
#include "engine/BigInt.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
}

namespace Dunvarra::UI {

class ItemCard;
class ItemCard_Equipped;

/// A card collection page's contents: the equip slots, every owned card (by rarity, then id), the
/// draw for gold, level-up-all, and placing a card into a slot.
class CardPage_Contents : public CardPage_Contents_Base {
public:
    static constexpr int GachaCost = 100;
    /// The cards of the many-card draw; it costs that many single prices.
    static constexpr int ManyGachaTimes = 10;
    /// Shows what a draw gave (the reveal).
    using DrawnListener = std::function<void(std::vector<DrawResult>)>;
    /// Makes one more owned card view under the container.
    using CardFactory = std::function<ItemCard&(Engine::GameObject& container)>;

    void Bind(const CardKind& kind, std::vector<ItemCard_Equipped*> equipCards,
              Engine::GameObject* ownContainer, CardFactory factory);
    const CardKind& Kind() const { return *_kind; }
    const std::vector<ItemCard_Equipped*>& EquipItemCards() const { return _equipItemCards; }
    /// The owned cards shown, in list order (later views stay hidden).
    std::vector<ItemCard*> ShownOwnItemCards() const;
    const std::optional<CardOwnInfo>& CurSelectedEquipCandidate() const { return _curSelectedEquipCandidate; }

    void Init() {}
    void Close() {}
    void Pop();
    void UpdateCostAvailable(const Engine::BigInt& curGold);
    /// Spends the price and draws one card; the drawn key, or empty when nothing was drawn.
    std::string Draw();
    /// Spends `times` prices at once and draws that many cards (nothing, with the not-enough-gold
    /// toast, when the gold does not pay them all); the drawn keys. The reveal is told of them.
    std::vector<std::string> DrawMany(int times);
    void SetDrawnListener(DrawnListener listener) { _onDrawn = std::move(listener); }
    /// "Rarity n%" for every rarity a draw can give, in the rarities' colours.
    static std::string OddsText();
    void RefreshTexts();
    /// The equip slots' and the owned cards' texts written again, changing nothing else.
    void RefreshCardTexts();
    void UpdateEquipList();
    void UpdateOwnList();
    void StartEquippingMode(const CardOwnInfo& own);
    void ExitEquippingMode();
    void EquipAt(int index);
    void OnButtonEvent(Engine::UI::Button& button) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    const CardKind* _kind = &CardKind::Summon();
    std::vector<ItemCard_Equipped*> _equipItemCards;
    Engine::GameObject* _ownItemCardsContaner = nullptr;
    std::vector<ItemCard*> _ownItemCards;
    CardFactory _factory;
    std::optional<CardOwnInfo> _curSelectedEquipCandidate;
    Engine::ListenerId _goldListener = 0;
    DrawnListener _onDrawn;
};

}  // namespace Dunvarra::UI
