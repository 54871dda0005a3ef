#include "dunvarra/ui/CardPage_Contents.h"

#include <string>

#include <fmt/format.h>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/common/E_Rarity.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCardParts.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/PriceTint.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/GachaRateInfo.h"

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
    if (TMP_CostAmount_Many)
        TMP_CostAmount_Many->SetText(Common::NumberText::Amount(Engine::BigInt(GachaCost * ManyGachaTimes)));
    RefreshTexts();
}

void CardPage_Contents::RefreshCardTexts() {
    const auto list = _kind->equipList();
    for (std::size_t i = 0; i < _equipItemCards.size(); ++i) {
        if (i < list.size() && list[i])
            _equipItemCards[i]->SetInfo(_kind->type, *list[i], 0);
        else
            _equipItemCards[i]->SetEmptyInfo(_kind->type);
    }
    UpdateOwnList();
    RefreshTexts();
}

void CardPage_Contents::RefreshTexts() {
    if (TMP_Odds) TMP_Odds->SetText(OddsText());
}

std::string CardPage_Contents::OddsText() {
    // A rarity's chance is its weight over the sum of the weights (LocalDataManager::GetRandomRarity).
    std::vector<const Kelvaro::Statics::GachaRateInfo*> rows;
    double total = 0.0;
    for (int rarity = 0; rarity <= static_cast<int>(Common::E_Rarity::Ancient); ++rarity) {
        const auto* row = Kelvaro::Statics::DataBase::Get<Kelvaro::Statics::GachaRateInfo>(rarity);
        if (row == nullptr || row->Rate <= 0) continue;
        rows.push_back(row);
        total += static_cast<double>(row->Rate);
    }
    std::string text = Kelvaro::Statics::ExtensionMethod::Locale("DRAW_ODDS") + ":";
    for (const auto* row : rows) {
        const auto r = static_cast<Common::E_Rarity>(row->id);
        text += fmt::format("  <color=#{0}>{1} {2:.3g}%</color>", Config::GetRarityColor(r),
                            Config::GetRarityName(r), 100.0 * static_cast<double>(row->Rate) / total);
    }
    return text;
}

void CardPage_Contents::UpdateCostAvailable(const Engine::BigInt& curGold) {
    PriceTint::Show(TMP_CostAmount_Cheat, curGold >= Engine::BigInt(GachaCost));
    PriceTint::Show(TMP_CostAmount_Many, curGold >= Engine::BigInt(GachaCost * ManyGachaTimes));
}

std::string CardPage_Contents::Draw() {
    const std::vector<std::string> keys = DrawMany(1);
    return keys.empty() ? std::string() : keys.front();
}

std::vector<std::string> CardPage_Contents::DrawMany(int times) {
    if (!Config::CheatEnable || times <= 0) return {};
    if (!UserData::UseGold(Engine::BigInt(GachaCost) * Engine::BigInt(times), true)) return {};
    // The cards are saved by the draws; the gold paid for them is saved with them, or a restart
    // would hand the price back.
    UserData::Save(UserData::E_UserDataType::Currency);
    std::vector<std::string> ownedBefore;
    for (const CardOwnInfo& own : _kind->allOwned())
        ownedBefore.push_back(own.Id);
    std::vector<std::string> keys = UserData::ManyGacha_Summon(_kind->type, times);
    UpdateOwnList();
    if (_onDrawn) _onDrawn(DrawRevealPopup::ResultsOf(*_kind, ownedBefore, keys));
    return keys;
}

void CardPage_Contents::UpdateEquipList() {
    const auto list = _kind->equipList();
    for (std::size_t i = 0; i < _equipItemCards.size(); ++i) {
        ItemCard_Equipped* card = _equipItemCards[i];
        if (i < list.size() && list[i])
            card->SetInfo(_kind->type, *list[i], 0);
        else
            card->SetEmptyInfo(_kind->type);
    }
    if (_kind->equipListShown) _kind->equipListShown();
    UpdateOwnList();
}

void CardPage_Contents::UpdateOwnList() {
    const auto list = _kind->SortedOwned();
    for (ItemCard* card : _ownItemCards)
        card->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i >= _ownItemCards.size()) {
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
    if (!_curSelectedEquipCandidate) return;
    _kind->equipAt(index, _curSelectedEquipCandidate->Id);
    ExitEquippingMode();
    UpdateEquipList();
    _kind->refreshBattle();
}

void CardPage_Contents::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_Cheat_Gacha) {
        Draw();
    } else if (&button == BTN_ManyGacha) {
        DrawMany(ManyGachaTimes);
    } else if (&button == BTN_LevelUpAtOnce) {
        // The equip slots show levels too; refreshing them refreshes the owned list after them.
        if (!_kind->levelUpAll().empty()) UpdateEquipList();
    }
}

void CardPage_Contents::OnEnable() {
    _goldListener = UserData::OnChangedGoldEvent().AddListener(
        [this](const Engine::BigInt& gold) { UpdateCostAvailable(gold); });
}

void CardPage_Contents::OnDisable() {
    UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
    _goldListener = 0;
}

}  // namespace Dunvarra::UI
