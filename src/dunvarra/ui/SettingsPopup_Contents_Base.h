#pragma once

#include <vector>

#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Button;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// The settings popup's widgets.
class SettingsPopup_Contents_Base : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Text* TMP_Title = nullptr;
    Engine::UI::Text* TMP_Sound = nullptr;
    Engine::UI::Text* TMP_Music = nullptr;
    Engine::UI::Text* TMP_Language = nullptr;
    Engine::UI::Toggle* TGL_Sound = nullptr;
    Engine::UI::Toggle* TGL_Music = nullptr;
    Engine::UI::Button* BTN_Close = nullptr;
    Engine::UI::Text* TMP_Background = nullptr;
    /// Shows the next of the battle's backgrounds.
    Engine::UI::Button* BTN_Background = nullptr;
    Engine::UI::Text* TMP_BackgroundIndex = nullptr;
    /// One button per language, in the order of SettingsPopup::Languages().
    std::vector<Engine::UI::Button*> BTN_Languages;
};

}  // namespace Dunvarra::UI
