/*
 * Gathers the widget pointers that the detail contents write to and compare clicks against.
 */
#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// The widgets of a card's detail popup (summons and weapons have the same).
class CardDetailPopup_Contents_Base : public Kelvaro::UI::UIBase {
public:
    // A button left null matches no click, since the event brings a reference to a real button.
    Engine::UI::Button* BTN_Equip = nullptr;
    Engine::UI::Button* BTN_LevelUp = nullptr;
    Engine::UI::Button* BTN_X = nullptr;
    // Shows the cards held against the cards needed, capped at a full bar.
    Engine::UI::Image* IMG_CountFill = nullptr;
    Engine::UI::Image* IMG_SkillIcon = nullptr;
    Engine::UI::Image* IMG_RedDot_Equip = nullptr;
    // Active only while the card can be levelled up.
    Engine::UI::Image* IMG_RedDot_LevelUp = nullptr;
    Engine::UI::Text* TMP_Name = nullptr;
    Engine::UI::Text* TMP_Rarity = nullptr;
    Engine::UI::Text* TMP_Level = nullptr;
    Engine::UI::Text* TMP_Count = nullptr;
    Engine::UI::Text* TMP_AttackTitle = nullptr;
    Engine::UI::Text* TMP_Attack = nullptr;
    Engine::UI::Text* TMP_SkillTitle = nullptr;
    Engine::UI::Text* TMP_Equip = nullptr;
    Engine::UI::Text* TMP_LevelUp = nullptr;
};

}  // namespace Dunvarra::UI
