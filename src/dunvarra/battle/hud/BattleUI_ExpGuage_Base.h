#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

/// The experience gauge's widgets, bound by the code that builds the gauge.
class BattleUI_ExpGuage_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Image* IMG_ExpGuageFill = nullptr;
    Engine::UI::Text* TMP_Rate = nullptr;
};

}  // namespace Dunvarra::Battle
