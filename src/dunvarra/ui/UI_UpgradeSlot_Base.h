/*
 * Holds the widget pointers of an upgrade slot, null until set; UI_UpgradeSlot checks each text
 * before writing to it and recognises its own click by comparing against BTN_Upgrade.
 */
#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// One stat slot's widgets.
class UI_UpgradeSlot_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Button* BTN_Upgrade = nullptr;
    Engine::UI::Image* IMG_TitleIcon = nullptr;
    Engine::UI::Image* IMG_CostItem = nullptr;
    Engine::UI::Text* TMP_Title = nullptr;
    Engine::UI::Text* TMP_Effect = nullptr;
    Engine::UI::Text* TMP_CostAmount = nullptr;
    Engine::UI::Text* TMP_CurLevel = nullptr;
};

}  // namespace Dunvarra::UI
