#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

/// The boss bar's widgets, bound by the code that builds the bar.
class BattleUI_BossHpBar_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Image* IMG_TimeGuageFill = nullptr;
    Engine::UI::Image* IMG_HpGuageFill = nullptr;
    Engine::UI::Image* IMG_BossFace = nullptr;
    Engine::UI::Text* TMP_Boss = nullptr;
    Engine::UI::Text* TMP_Hp = nullptr;
    Engine::UI::Text* TMP_RemainTime = nullptr;
};

}  // namespace Dunvarra::Battle
