/*
 * Fills the detail view of one card and carries out its buttons, reaching the card's collection
 * through the CardKind given to Bind. SetInfo is the single path that writes the view; opening,
 * levelling up and unequipping all end there, so the stored card and the widgets change together.
 * Button events work on that stored card, then tell the page which of its lists to redraw.
 */
#include "dunvarra/ui/CardDetailPopup_Contents.h"

#include <string>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserDataToasts.h"
#include "dunvarra/ui/BasePopup.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCardParts.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

namespace {

void SetText(Engine::UI::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

void CardDetailPopup_Contents::Bind(const CardKind& kind, ItemCard* card, CardPage_Contents* page) {
    // Only the address is kept, so the kind has to outlive this object; the statics behind
    // CardKind::Summon and CardKind::Weapon do.
    _kind = &kind;
    _card = card;
    _page = page;
}

// The host is stored before SetInfo, which returns early for an empty card, so the close button
// works in that case too.
void CardDetailPopup_Contents::Pop(const std::optional<CardOwnInfo>& own, BasePopup& hostPopup) {
    _hostPopup = &hostPopup;
    SetInfo(own);
}

void CardDetailPopup_Contents::SetInfo(const std::optional<CardOwnInfo>& own) {
    if (!own) {
        Engine::Log::Error(NullMessage());
        return;
    }
    _CurOwnInfo = own;
    const CardProgress progress = CardProgress::Of(*own);
    if (ItemCard* card = _card.Get()) card->SetInfo(_kind->type, own->Id, 0);
    const bool isSummon = _kind->type == Common::E_ItemType::SUMMON;
    // At most one of the two lookups runs; the other pointer stays null, and with no table row the
    // name falls back to the id.
    const auto* summon = isSummon ? Common::LocalDataManager::GetSummonInfo(own->Id) : nullptr;
    const auto* weapon = isSummon ? nullptr : Common::LocalDataManager::GetWeaponInfo(own->Id);
    SetText(TMP_Name, summon ? summon->Name : weapon ? weapon->Name : own->Id);
    const auto rarity = static_cast<Common::E_Rarity>(own->Rarity);
    SetText(TMP_Rarity, "<color=#" + std::string(Config::GetRarityColor(rarity)) + ">" +
                            Config::GetRarityName(rarity) + "</color>");
    SetText(TMP_Level, Common::NumberText::Level(own->Level));
    // The count is not capped here although the fill is: 5 cards with 4 needed reads "5/4" over a
    // full bar.
    SetText(TMP_Count, std::to_string(progress.count) + "/" + std::to_string(progress.need));
    SetText(TMP_Attack, AttackText(own->Id));
    if (IMG_CountFill) ItemCardParts::SetFill(*IMG_CountFill, progress.fill);

    const auto* config = Common::LocalDataManager::SO_Config();
    const bool equipped = _kind->equipped(own->Id);
    if (config)
        ItemCardParts::SetButtonSprite(BTN_Equip,
                                       equipped ? EquippedButtonSprite() : config->Sprite_Btn_Blue);
    SetText(TMP_Equip, Common::UserDataToasts::EnglishText(equipped ? "UNEQUIP" : "EQUIP"));
    const bool can = _kind->levelUpAble(own->Id);
    if (config)
        ItemCardParts::SetButtonSprite(BTN_LevelUp, can ? config->Sprite_Btn_Green : config->Sprite_Btn_Gray);
    if (BTN_LevelUp) BTN_LevelUp->SetInteractable(can);
    if (IMG_RedDot_LevelUp) IMG_RedDot_LevelUp->GetGameObject().SetActive(can);
}

std::string CardDetailPopup_Contents::EquippedButtonSprite() const {
    const auto* config = Common::LocalDataManager::SO_Config();
    return config ? config->Sprite_Btn_Red : std::string();
}

bool CardDetailPopup_Contents::TryUnEquip(std::string_view id) {
    _kind->unEquip(id);
    return true;
}

void CardDetailPopup_Contents::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_X) {
        ClosePopup();
        return;
    }
    if (!_CurOwnInfo) return;
    // Copied because SetInfo replaces the stored card that holds the original string.
    const std::string id = _CurOwnInfo->Id;
    if (&button == BTN_LevelUp) {
        _kind->levelUp(id);
        // The card is read again so that the level, count and button state follow the level-up.
        SetInfo(_kind->owned(id));
        if (CardPage_Contents* page = Page()) page->UpdateOwnList();
    } else if (&button == BTN_Equip) {
        if (_kind->equipped(id)) {
            // A refusal returns before the refreshes and before ClosePopup.
            if (!TryUnEquip(id)) return;
            _kind->refreshBattle();
            if (CardPage_Contents* page = Page()) page->UpdateEquipList();
            SetInfo(_kind->owned(id));
        } else if (CardPage_Contents* page = Page()) {
            // Nothing is equipped yet: the page remembers the card until its EquipAt is called
            // with a slot.
            page->StartEquippingMode(*_CurOwnInfo);
        }
        ClosePopup();
    }
}

void CardDetailPopup_Contents::ClosePopup() {
    if (BasePopup* popup = _hostPopup.Get()) popup->Close();
}

}  // namespace Dunvarra::UI
