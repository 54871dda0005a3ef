#pragma once

#include <string>
#include <string_view>

#include "dunvarra/common/E_ItemType.h"

namespace Dunvarra::Battle {

class BattleManager;

/// The in-battle toast popups: their pool and the line each one shows, placed in the menus'
/// toast container. Owned by the scene's BattleManager.
class BattleToasts {
public:
    static constexpr std::string_view ToastPopupPool = "Toast_Popup";
    static constexpr std::string_view ToastPopupPath = "Prefabs/UIs/Toast_Popup";

    explicit BattleToasts(BattleManager& scene) : _scene(scene) {}
    BattleToasts(const BattleToasts&) = delete;
    BattleToasts& operator=(const BattleToasts&) = delete;

    void InitToastPopups();
    /// `itemAmount` in the item's colour before `content`, with the item's sprite.
    void CreateToastPopup(std::string_view content, Common::E_ItemType itemType, std::string_view itemAmount);
    void CreateToastPopup(std::string_view content, const std::string& itemSprite);

private:
    BattleManager& _scene;
};

}  // namespace Dunvarra::Battle
