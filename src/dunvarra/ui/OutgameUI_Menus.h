#pragma once

#include "dunvarra/ui/E_MenuType.h"
#include "dunvarra/ui/OutgameUI_Menus_Base.h"

namespace Dunvarra::UI {

/// The bar of menu buttons at the bottom of the screen. Pressing one opens its menu and moves the
/// close button over it; the close button closes every menu.
class OutgameUI_Menus : public OutgameUI_Menus_Base {
public:
    bool Visible_XButton() const;
    void SetVisible_XButton(bool value);

    void Init() {}
    void OnButtonEvent(Engine::UI::Button& button) override;
    /// Opens `menuType` and puts the close button at world x `closeBtnPos_X`.
    void OpenMenu(E_MenuType menuType, float closeBtnPos_X);
    void CloseAllMenus();

    /// The button of a menu entry; null for None.
    Engine::UI::Button* ButtonOf(E_MenuType menuType) const;
};

}  // namespace Dunvarra::UI
