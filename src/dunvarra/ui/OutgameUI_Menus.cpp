/*
 * Turns clicks on the menu bar into calls on the shared OutgameUIMain and keeps the close button
 * in step with them. OnButtonEvent finds the menu entry by comparing button addresses through
 * ButtonOf. Code that closes menus should come through CloseAllMenus here when the bar exists,
 * because the root's own method leaves BTN_X visible.
 */
#include "dunvarra/ui/OutgameUI_Menus.h"

#include "dunvarra/ui/OutgameUIMain.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace Dunvarra::UI {

bool OutgameUI_Menus::Visible_XButton() const {
    return BTN_X != nullptr && BTN_X->GetGameObject().ActiveSelf();
}

void OutgameUI_Menus::SetVisible_XButton(bool value) {
    if (BTN_X != nullptr) BTN_X->GetGameObject().SetActive(value);
}

Engine::UI::Button* OutgameUI_Menus::ButtonOf(E_MenuType menuType) const {
    switch (menuType) {
        case E_MenuType::Upgrade:
            return BTN_Upgrades;
        case E_MenuType::Weapon:
            return BTN_Weapons;
        case E_MenuType::Summon:
            return BTN_Summons;
        case E_MenuType::Dungeon:
            return BTN_Dungeons;
        case E_MenuType::Shop:
            return BTN_Shop;
        case E_MenuType::None:
            break;
    }
    return nullptr;
}

void OutgameUI_Menus::OnButtonEvent(Engine::UI::Button& button) {
    if (&button == BTN_X) {
        CloseAllMenus();
        return;
    }
    for (const E_MenuType type : {E_MenuType::Upgrade, E_MenuType::Weapon, E_MenuType::Summon,
                                  E_MenuType::Dungeon, E_MenuType::Shop}) {
        // An unbound button is null here and so never matches the pressed one.
        if (ButtonOf(type) == &button) {
            OpenMenu(type, button.GetTransform().Position().x);
            return;
        }
    }
}

void OutgameUI_Menus::OpenMenu(E_MenuType menuType, float closeBtnPos_X) {
    if (Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared()) root->OpenMenu(menuType);
    SetVisible_XButton(true);
    if (BTN_X != nullptr) {
        Engine::Transform& x = BTN_X->GetTransform();
        Engine::Vector3 position = x.Position();
        // Only x changes: with BTN_X at (40, 15, 0) and a menu button at x 120, it moves to (120,
        // 15, 0).
        position.x = closeBtnPos_X;
        x.SetPosition(position);
    }
}

void OutgameUI_Menus::CloseAllMenus() {
    if (Battle::OutgameUIMain* root = Battle::OutgameUIMain::Shared()) root->CloseAllMenus();
    SetVisible_XButton(false);
}

}  // namespace Dunvarra::UI
