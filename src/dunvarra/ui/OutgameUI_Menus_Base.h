#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
}

namespace Dunvarra::UI {

/// The menu bar's widgets.
class OutgameUI_Menus_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Button* BTN_Upgrades = nullptr;
    Engine::UI::Button* BTN_Weapons = nullptr;
    Engine::UI::Button* BTN_Summons = nullptr;
    Engine::UI::Button* BTN_Dungeons = nullptr;
    Engine::UI::Button* BTN_Shop = nullptr;
    /// Covers the pressed menu button while its page is open and closes it.
    Engine::UI::Button* BTN_X = nullptr;
};

}  // namespace Dunvarra::UI
