#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

/// The widgets both kinds of skill button show: the icon, the cool-down gauge over it (a radial
/// fill of the remaining share) and the seconds left; while the seconds are shown the button
/// counts as cooling.
class BattleUI_SkillBtn_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Image* IMG_SkillIcon = nullptr;
    Engine::UI::Image* IMG_CoolTimeGuage = nullptr;
    Engine::UI::Text* TMP_CoolTime = nullptr;
};

}  // namespace Dunvarra::Battle
