#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// The widgets of a card collection page (the summon page and the weapon page have the same).
class CardPage_Contents_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Button* BTN_LevelUpAtOnce = nullptr;
    Engine::UI::Button* BTN_Cheat_Gacha = nullptr;
    Engine::UI::Image* IMG_RedDot = nullptr;
    Engine::UI::Text* TMP_Title = nullptr;
    Engine::UI::Text* TMP_LevelUpAtOnce = nullptr;
    Engine::UI::Text* TMP_CostAmount_Cheat = nullptr;
    /// Ten draws at once (the draw of many cards), and its price.
    Engine::UI::Button* BTN_ManyGacha = nullptr;
    Engine::UI::Text* TMP_CostAmount_Many = nullptr;
    /// The chance of each rarity in a draw.
    Engine::UI::Text* TMP_Odds = nullptr;
};

}  // namespace Dunvarra::UI
