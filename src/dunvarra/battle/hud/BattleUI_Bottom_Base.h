#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

/// The bottom panel's widgets, bound by the code that builds the panel.
class BattleUI_Bottom_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Button* BTN_Auto = nullptr;
    Engine::UI::Button* BTN_SwapWeapon = nullptr;
    Engine::UI::Button* BTN_SummonButton = nullptr;
    Engine::UI::Button* BTN_Upgrade = nullptr;
    Engine::GameObject* GO_HandGuide = nullptr;
    Engine::UI::Image* IMG_AutoEnable = nullptr;
    Engine::UI::Image* IMG_CostItem = nullptr;
    Engine::UI::Text* TMP_Level = nullptr;
    Engine::UI::Text* TMP_CostAmount = nullptr;
};

}  // namespace Dunvarra::Battle
