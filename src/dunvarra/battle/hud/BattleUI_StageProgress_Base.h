#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::Battle {

/// The stage progress view's widgets, bound by the code that builds the view.
class BattleUI_StageProgress_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Image* IMG_KillProgressGuage = nullptr;
    Engine::UI::RectTransform* RTF_BGFrame = nullptr;
    Engine::UI::RectTransform* RTF_PlayerMarker = nullptr;
    Engine::UI::Text* TMP_StageNum_Target = nullptr;
    Engine::UI::Text* TMP_KillProgressText = nullptr;
    Engine::UI::Text* TMP_StageNum_Player = nullptr;
};

}  // namespace Dunvarra::Battle
