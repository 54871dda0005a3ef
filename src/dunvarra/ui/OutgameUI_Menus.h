#pragma once

#include <vector>

#include "dunvarra/ui/E_MenuType.h"
#include "dunvarra/ui/OutgameUI_Menus_Base.h"

namespace Engine::UI {
class Text;
}

namespace Dunvarra::UI {

/// The bar of menu buttons at the bottom of the screen. Pressing one opens its menu and moves the
/// close button over it; the close button closes every menu.
class OutgameUI_Menus : public OutgameUI_Menus_Base {
public:
    /// A menu button's label and the locale key of its text (the content code binds them).
    struct Label {
        Engine::UI::Text* text = nullptr;
        const char* localeKey = "";
    };

    bool Visible_XButton() const;
    void SetVisible_XButton(bool value);

    void Init() {}
    void OnButtonEvent(Engine::UI::Button& button) override;
    /// Opens `menuType` and puts the close button at world x `closeBtnPos_X`.
    void OpenMenu(E_MenuType menuType, float closeBtnPos_X);
    void CloseAllMenus();

    void SetLabels(std::vector<Label> labels) { _labels = std::move(labels); }
    /// Puts the labels' texts in the chosen language.
    void RefreshTexts();

    /// The button of a menu entry; null for None.
    Engine::UI::Button* ButtonOf(E_MenuType menuType) const;

private:
    std::vector<Label> _labels;
};

}  // namespace Dunvarra::UI
