/*
 * Holds pointers to the upgrade page's text widgets, null until assigned, which
 * Page_Upgrade_Contents checks before each write.
 */
#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Text;
}

namespace Dunvarra::UI {

/// The stat upgrade page's widgets.
class Page_Upgrade_Contents_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Text* TMP_TotalPower = nullptr;
    Engine::UI::Text* TMP_SubTitle_LV = nullptr;
    Engine::UI::Text* TMP_SubTitle_Perk = nullptr;
};

}  // namespace Dunvarra::UI
