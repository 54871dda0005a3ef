#pragma once

#include "engine/Event.h"
#include "kelvaro/ui/UIBase.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// The settings popup's picture rows: high quality on or off, and 60 frames a second on or off
/// (30 when off), kept in Common::GraphicsSettings. Shows the stored choice whenever it is shown.
class GraphicsSettingsRows : public Kelvaro::UI::UIBase {
public:
    Engine::UI::Text* TMP_Quality = nullptr;
    Engine::UI::Text* TMP_FrameCap = nullptr;
    Engine::UI::Toggle* TGL_Quality = nullptr;
    Engine::UI::Toggle* TGL_FrameCap = nullptr;

    void UpdateState();
    void RefreshTexts();

    void OnEnable() override;
    void OnDisable() override;
    void OnToggleEvent(Engine::UI::Toggle& toggle) override;

private:
    Engine::ListenerId _languageListener = 0;
};

}  // namespace Dunvarra::UI
