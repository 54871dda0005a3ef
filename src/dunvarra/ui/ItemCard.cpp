/*
 * Fills a card from an item type, id and amount, and answers its press. SetInfo resets what the
 * last item left, stores type and id, then draws currencies directly through SetUIData and sends
 * weapons and summons through ShowCard, which takes rarity, face and equipped state from their
 * CardKind. OnButtonEvent relies on the stored type and id to pick the popup, so they must be set
 * before a press.
 */
#include "dunvarra/ui/ItemCard.h"

#include <string>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/ui/CardKind.h"
#include "dunvarra/ui/ItemCardParts.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace Dunvarra::UI {

namespace {
using Common::E_ItemType;

// An index past the list, or a negative rarity, which the cast turns into a huge number, falls
// back to the first frame: with five frames, rarity 7 gives frame 0. Without a config or frames
// the path is empty.
std::string RarityFrame(int rarity) {
    const auto* config = Common::LocalDataManager::SO_Config();
    if (config == nullptr || config->UIFrame_Rarity.empty()) return {};
    const auto index = static_cast<std::size_t>(rarity);
    return index < config->UIFrame_Rarity.size() ? config->UIFrame_Rarity[index]
                                                 : config->UIFrame_Rarity.front();
}

std::string Coloured(std::string_view colour, int amount) {
    return "<color=#" + std::string(colour) + ">" + std::to_string(amount) + "</color>";
}
}  // namespace

void ItemCard::SetBTN_ItemCard(Engine::UI::Button* button) {
    _btnItemCard = button;
    if (button != nullptr) ListenTo(*button);
}

void ItemCard::SetParts(ItemCardParts* weaponParts, ItemCardParts* summonParts) {
    _weaponParts = weaponParts;
    _summonParts = summonParts;
}

void ItemCard::SetInfo(E_ItemType type, std::string_view id, int amount) {
    // Both strips go off first because a card can be refilled with another type: one that showed a
    // weapon and now shows gold would otherwise keep the weapon's strip.
    if (_weaponParts) _weaponParts->GetGameObject().SetActive(false);
    if (_summonParts) _summonParts->GetGameObject().SetActive(false);
    // A visible strip writes its own count, so the plain amount is hidden then; a weapon on a card
    // with no weapon strip still shows it, if above zero.
    const bool stripShown =
        (type == E_ItemType::WEAPON && _weaponParts) || (type == E_ItemType::SUMMON && _summonParts);
    if (TMP_Amount) TMP_Amount->GetGameObject().SetActive(!stripShown && amount > 0);
    if (GO_Equipping) GO_Equipping->SetActive(false);
    _itemType = type;
    _id = std::string(id);
    switch (type) {
        case E_ItemType::GOLD:
            SetUIData(Common::E_Rarity::Normal, "Textures/Currency/" + std::string(Config::TexName_Gold),
                      Coloured(Config::Color_Gold, amount));
            break;
        case E_ItemType::GEM:
            SetUIData(Common::E_Rarity::Normal, "Textures/Currency/" + std::string(Config::TexName_Gem),
                      Coloured(Config::Color_Gem, amount));
            break;
        case E_ItemType::WEAPON:
            ShowCard(_weaponParts, type, id, amount);
            break;
        case E_ItemType::SUMMON:
            ShowCard(_summonParts, type, id, amount);
            break;
        default:
            Engine::Log::Error("!!None 타입의 아이템을 표시하려 합니다 : " + GetGameObject().Name());
            break;
    }
}

// The kind is dereferenced at once, so `type` must be one that CardKind::Of knows; SetInfo passes
// only WEAPON and SUMMON.
void ItemCard::ShowCard(ItemCardParts* parts, E_ItemType type, std::string_view id, int amount) {
    const CardKind& kind = *CardKind::Of(type);
    SetUIData(static_cast<Common::E_Rarity>(kind.rarityOf(id)), kind.facePath(id), std::to_string(amount));
    if (parts) {
        parts->GetGameObject().SetActive(true);
        parts->SetInfo(type, id, amount);
    }
    if (GO_Equipping) GO_Equipping->SetActive(kind.equipped(id));
}

void ItemCard::SetUIData(Common::E_Rarity rarity, std::string_view imgHref, std::string_view amountText) {
    if (IMG_Frame) IMG_Frame->SetSprite(Engine::UI::Sprites::Load(RarityFrame(static_cast<int>(rarity))));
    if (IMG_Face) {
        // Undoes the zero alpha that SetEmptyInfo leaves on the face; without it a card filled
        // after being empty would have an invisible picture.
        IMG_Face->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        IMG_Face->SetSprite(Engine::UI::Sprites::Load(imgHref));
    }
    if (TMP_Amount) TMP_Amount->SetText(std::string(amountText));
}

void ItemCard::SetEmptyInfo(E_ItemType type) {
    _itemType = type;
    _id.clear();
    if (IMG_Frame) IMG_Frame->SetSprite(Engine::UI::Sprites::Load(RarityFrame(0)));
    if (IMG_Face) IMG_Face->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    if (TMP_Amount) TMP_Amount->SetText("");
    if (GO_Equipping) GO_Equipping->SetActive(false);
    if (_weaponParts) _weaponParts->SetEmptyInfo();
    if (_summonParts) _summonParts->SetEmptyInfo();
}

void ItemCard::OnButtonEvent(Engine::UI::Button& button) {
    if (&button != _btnItemCard) return;
    switch (_itemType) {
        case E_ItemType::GOLD:
        case E_ItemType::GEM:
            break;
        case E_ItemType::SUMMON:
            PopupManager::ShowSummonDetailPopup(_id);
            break;
        case E_ItemType::WEAPON:
            PopupManager::ShowWeaponDetailPopup(_id);
            break;
        default:
            Engine::Log::Error("!!None 타입의 아이템을 표시하려 합니다 : " + GetGameObject().Name());
            break;
    }
}

}  // namespace Dunvarra::UI
