#pragma once

#include "kelvaro/ui/UIBase.h"

namespace Engine {
class Animator;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Dunvarra::UserCurrency {

/// A currency counter's widgets: its icon's animator, the button over it and the number.
class CoinHUD_Base : public Kelvaro::UI::UIBase {
public:
    Engine::Animator* AMT_Icon = nullptr;
    Engine::UI::Button* BTN_Pivot = nullptr;
    Engine::UI::Text* TMP_Value = nullptr;
};

}  // namespace Dunvarra::UserCurrency
