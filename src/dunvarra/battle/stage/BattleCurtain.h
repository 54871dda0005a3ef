#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/Routine.h"

namespace Engine {
class Behaviour;
}

namespace Dunvarra::Battle {

/// The black curtain between stages as the battle counts it: its opacity and its fades, each over
/// fadingDuration seconds of engine frame time (slow motion does not slow a fade), calling its
/// action once the curtain is fully black or fully clear. The stage loop waits on it whether or not
/// a HUD shows it; the HUD's curtain image only follows OnAlphaChanged.
class BattleCurtain {
public:
    using AlphaEvent = Engine::Event<float>;

    /// Darkens from clear to black on a routine of `owner`, then calls `onFullyFadedOut` once. A new
    /// fade replaces a running one.
    void FadeOut(Engine::Behaviour& owner, std::function<void()> onFullyFadedOut);
    /// Clears from black, then calls `onFullyFadedIn` once.
    void FadeIn(Engine::Behaviour& owner, std::function<void()> onFullyFadedIn);

    /// 0 clear, 1 black; a battle opens black and fades in with its first stage.
    float Alpha() const { return _alpha; }
    bool IsFading() const { return _fade.IsRunning(); }
    /// Raised with every new opacity.
    AlphaEvent& OnAlphaChanged() { return _onAlphaChanged; }

    float fadingDuration = 0.6f;

private:
    void Fade(Engine::Behaviour& owner, bool toBlack, std::function<void()> onFinish);
    static Engine::Routine CO_Fade(BattleCurtain* self, bool toBlack, std::function<void()> onFinish);
    void SetAlpha(float alpha);

    float _alpha = 1.0f;
    Engine::Behaviour* _fadeOwner = nullptr;
    Engine::RoutineHandle _fade;
    AlphaEvent _onAlphaChanged;
};

}  // namespace Dunvarra::Battle
