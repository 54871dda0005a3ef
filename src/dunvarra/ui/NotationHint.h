#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Dunvarra::UI {

/// The word on letter units, once per install: the first time an amount is written with a letter
/// unit, a banner over the battle says what the letters count and that a tap on a number shows
/// it in full, for ShowSeconds of real time (a page or popup hides it, and its time waits); the
/// setting "NotationHintShown" keeps it from coming again.
/// A banner of its own, not a pooled toast, so it changes nothing that the pools count.
class NotationHint : public Engine::Behaviour {
public:
    static constexpr const char* ShownKey = "NotationHintShown";
    static constexpr float ShowSeconds = 5.0f;

    void Bind(Engine::GameObject* banner, Engine::UI::Text* text);
    bool Showing() const;

    void Update() override;
    void OnDestroy() override;

private:
    // Not the engine's Start: begins the banner's showing once a letter unit is first on screen.
    void BeginShowing();

    Engine::Ref<Engine::GameObject> _banner;
    Engine::Ref<Engine::UI::Text> _text;
    float _remaining = 0.0f;
    bool _done = false;
    Engine::ListenerId _languageListener = 0;
};

}  // namespace Dunvarra::UI
