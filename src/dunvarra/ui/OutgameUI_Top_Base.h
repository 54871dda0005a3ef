#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
}

namespace Dunvarra::UI {

/// The top bar's widgets.
class OutgameUI_Top_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Button* BTN_Settings = nullptr;
};

}  // namespace Dunvarra::UI
