#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Dunvarra::UI {

/// The settings row that picks how large amounts are written: its button shows 1,500 the way
/// the game writes it now ("1.50A" or "1.50e3"), and a tap switches to the other notation (stored
/// at once with the other settings). Its own row, so it needs nothing from the rest of the popup.
class NotationSetting : public Engine::Behaviour {
public:
    void Bind(Engine::UI::Text* label, Engine::UI::Button* button, Engine::UI::Text* example);
    Engine::UI::Button* Button() const { return _button.Get(); }
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Text> _label;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Text> _example;
    Engine::ListenerId _clickListener = 0;
    Engine::ListenerId _languageListener = 0;
};

}  // namespace Dunvarra::UI
