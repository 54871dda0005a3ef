/*
 * Shows short messages from a pool of toast objects. The pool has to be set up before the first
 * toast. The item overload only composes the text and picks the sprite, then hands both to the
 * sprite overload, which takes an object from the pool, places it in the menus and pops it.
 */
#include "dunvarra/battle/stage/BattleToasts.h"

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/ui/OutgameUIMain.h"
#include "dunvarra/ui/ToastPopup.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"

namespace Dunvarra::Battle {

void BattleToasts::InitToastPopups() {
    // The toast template belongs to the menus; until they exist toasts go to the popup manager only.
    if (!Engine::Templates::Exists(ToastPopupPath)) return;
    MonoPool::CreatePool(ToastPopupPool, ToastPopupPath, 10);
}

void BattleToasts::CreateToastPopup(std::string_view content, Common::E_ItemType itemType,
                                    std::string_view itemAmount) {
    // Item types other than gold and gem keep white and an empty sprite name. A missing config
    // costs only the sprite; the colour still applies.
    std::string_view colour = Config::Color_White;
    std::string sprite;
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (itemType == Common::E_ItemType::GOLD) {
        colour = Config::Color_Gold;
        if (config != nullptr) sprite = config->Sprite_Gold;
    } else if (itemType == Common::E_ItemType::GEM) {
        colour = Config::Color_Gem;
        if (config != nullptr) sprite = config->Sprite_Gem;
    }
    // A toast without an amount is its text alone, not a blank (an empty colour tag) before it.
    const std::string text = itemAmount.empty()
                                 ? std::string(content)
                                 : "<color=#" + std::string(colour) + ">" + std::string(itemAmount) +
                                       "</color> " + std::string(content);
    // Amount "50" with content "gained" arrives here as a coloured 50, a space and then "gained";
    // the colour covers the amount alone.
    CreateToastPopup(text, sprite);
}

void BattleToasts::CreateToastPopup(std::string_view content, const std::string& itemSprite) {
    Engine::GameObject* toast = MonoPool::CreateObj(ToastPopupPool);
    // Without a pooled object the toast is dropped with a log line, and the battle goes on.
    if (toast == nullptr) {
        Engine::Log::Error("토스트팝업 풀이 없습니다.");
        return;
    }
    Battle::OutgameUIMain* menus = _scene.OutgameUIMain();
    // Without menus or their container the toast keeps its present parent and still pops.
    if (menus != nullptr && menus->RT_ToastPopupContainer() != nullptr)
        toast->GetTransform().SetParent(menus->RT_ToastPopupContainer(), false);
    if (auto* popup = toast->GetComponent<UI::ToastPopup>()) popup->Pop(content, itemSprite);
}

}  // namespace Dunvarra::Battle
