/*
 * Runs a card page: the equip slots, the owned cards, the draw and the level-up-all button.
 * Changes go through the CardKind to the user data, and the widgets are then filled again from
 * what it returns. UpdateEquipList ends in UpdateOwnList, so a slot change redraws both, while a
 * draw or level-up redraws the owned cards alone. Placing a card takes two calls:
 * StartEquippingMode remembers it, and EquipAt puts it into a slot.
 */
#include "dunvarra/ui/CardPage_Contents.h"

#include <string>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCardParts.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

namespace {
using Common::UserData;

}  // namespace

void CardPage_Contents::Bind(const CardKind& kind, std::vector<ItemCard_Equipped*> equipCards,
                             Engine::GameObject* ownContainer, CardFactory factory) {
    _kind = &kind;
    _equipItemCards = std::move(equipCards);
    _ownItemCardsContaner = ownContainer;
    _factory = std::move(factory);
}

// Unused cards stay in the pool as inactive objects, so the active flag tells which ones stand for
// an owned card.
std::vector<ItemCard*> CardPage_Contents::ShownOwnItemCards() const {
    std::vector<ItemCard*> shown;
    for (ItemCard* card : _ownItemCards)
        if (card->GetGameObject().ActiveSelf()) shown.push_back(card);
    return shown;
}

void CardPage_Contents::Pop() {
    ExitEquippingMode();
    UpdateEquipList();
    if (TMP_CostAmount_Cheat)
        TMP_CostAmount_Cheat->SetText(Common::NumberText::Amount(Engine::BigInt(GachaCost)));
}

// Gold exactly equal to the cost still counts as enough.
void CardPage_Contents::UpdateCostAvailable(const Engine::BigInt& curGold) {
    if (TMP_CostAmount_Cheat == nullptr) return;
    TMP_CostAmount_Cheat->SetColor(curGold >= Engine::BigInt(GachaCost)
                                       ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                       : TorvinExtension::ParseColor_Hex(Config::Color_RedError));
}

// Returns an empty key when cheats are off or the payment is refused; paying comes first, so a
// refused payment draws nothing.
std::string CardPage_Contents::Draw() {
    if (!Config::CheatEnable) return {};
    if (!UserData::UseGold(Engine::BigInt(GachaCost), true)) return {};
    // The card is saved by the draw; the gold paid for it is saved with it, or a restart would
    // hand the price back.
    UserData::Save(UserData::E_UserDataType::Currency);
    std::string key = UserData::Gacha(_kind->type);
    UpdateOwnList();
    return key;
}

void CardPage_Contents::UpdateEquipList() {
    const auto list = _kind->equipList();
    for (std::size_t i = 0; i < _equipItemCards.size(); ++i) {
        ItemCard_Equipped* card = _equipItemCards[i];
        // Slot widgets beyond the end of the list are shown empty, just like slots holding no
        // card.
        if (i < list.size() && list[i])
            card->SetInfo(_kind->type, *list[i], 0);
        else
            card->SetEmptyInfo(_kind->type);
    }
    UpdateOwnList();
}

// Card objects are reused and never removed. With 5 in the pool and 3 owned, all are hidden and
// the first 3 filled and shown again; with 2 in the pool and 4 owned, the factory makes 2 more.
void CardPage_Contents::UpdateOwnList() {
    const auto list = _kind->SortedOwned();
    for (ItemCard* card : _ownItemCards)
        card->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i >= _ownItemCards.size()) {
            // Without a factory or container the cards already made are still filled, and the
            // button and cost updates below still run.
            if (!_factory || _ownItemCardsContaner == nullptr) break;
            _ownItemCards.push_back(&_factory(*_ownItemCardsContaner));
        }
        ItemCard* card = _ownItemCards[i];
        card->SetInfo(_kind->type, list[i].Id, static_cast<int>(list.size()));
        card->GetGameObject().SetActive(true);
    }
    const bool any = _kind->anyLevelUpAble();
    if (const auto* config = Common::LocalDataManager::SO_Config())
        ItemCardParts::SetButtonSprite(BTN_LevelUpAtOnce,
                                       any ? config->Sprite_Btn_Yellow : config->Sprite_Btn_Gray);
    if (BTN_LevelUpAtOnce) BTN_LevelUpAtOnce->SetInteractable(any);
    if (IMG_RedDot) IMG_RedDot->GetGameObject().SetActive(any);
    UpdateCostAvailable(UserData::Currency().Gold());
}

// A second call before a slot is chosen replaces the remembered card.
void CardPage_Contents::StartEquippingMode(const CardOwnInfo& own) {
    _curSelectedEquipCandidate = own;
    for (ItemCard_Equipped* card : _equipItemCards)
        card->SetVisibleFocusingArrow(true);
}

void CardPage_Contents::ExitEquippingMode() {
    _curSelectedEquipCandidate.reset();
    for (ItemCard_Equipped* card : _equipItemCards)
        card->SetVisibleFocusingArrow(false);
}

void CardPage_Contents::EquipAt(int index) {
    // Slot presses outside equipping mode change nothing.
    if (!_curSelectedEquipCandidate) return;
    _kind->equipAt(index, _curSelectedEquipCandidate->Id);
    // Has to follow equipAt, which reads the id from the candidate that this call clears.
    ExitEquippingMode();
    UpdateEquipList();
    _kind->refreshBattle();
}

void CardPage_Contents::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_Cheat_Gacha) {
        Draw();
    } else if (&button == BTN_LevelUpAtOnce) {
        // An empty result means no card went up a level, so the list is left as it is.
        if (!_kind->levelUpAll().empty()) UpdateOwnList();
    }
}

void CardPage_Contents::OnEnable() {
    // The listener captures this, so it must be removed before the object goes away; OnDisable
    // does so with the handle kept here.
    _goldListener = UserData::OnChangedGoldEvent().AddListener(
        [this](const Engine::BigInt& gold) { UpdateCostAvailable(gold); });
}

void CardPage_Contents::OnDisable() {
    UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
    _goldListener = 0;
}

}  // namespace Dunvarra::UI
