/*
 * Runs the curtain's fades as a routine on the caller's behaviour, one at a time, and passes each
 * opacity step to the listeners. Both directions share Fade and CO_Fade and differ only in where
 * the time starts and which way it runs.
 */
#include "dunvarra/battle/stage/BattleCurtain.h"

#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace Dunvarra::Battle {

void BattleCurtain::FadeOut(Engine::Behaviour& owner, std::function<void()> onFullyFadedOut) {
    Fade(owner, true, std::move(onFullyFadedOut));
}

void BattleCurtain::FadeIn(Engine::Behaviour& owner, std::function<void()> onFullyFadedIn) {
    Fade(owner, false, std::move(onFullyFadedIn));
}

void BattleCurtain::Fade(Engine::Behaviour& owner, bool toBlack, std::function<void()> onFinish) {
    // The handle is stopped on the behaviour that started it; a fade cut short here never calls
    // its onFinish.
    if (_fadeOwner != nullptr) _fadeOwner->StopCoroutine(_fade);
    _fadeOwner = &owner;
    _fade = owner.StartCoroutine(CO_Fade(this, toBlack, std::move(onFinish)));
}

// Counts the engine's frame time, not the battle's: a fade during slow motion keeps its length.
Engine::Routine BattleCurtain::CO_Fade(BattleCurtain* self, bool toBlack, std::function<void()> onFinish) {
    const float duration = self->fadingDuration;
    float t = toBlack ? 0.0f : duration;
    while (toBlack ? t < duration : t > 0.0f) {
        self->SetAlpha(duration > 0.0f ? t / duration : (toBlack ? 1.0f : 0.0f));
        t += toBlack ? Engine::Time::DeltaTime() : -Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop ends short of the target: at 0.6 seconds and 0.25 per frame it sets 0, 0.42 and
    // 0.83, so the exact end is set here.
    self->SetAlpha(toBlack ? 1.0f : 0.0f);
    if (onFinish) onFinish();
}

void BattleCurtain::SetAlpha(float alpha) {
    _alpha = alpha;
    _onAlphaChanged.Invoke(alpha);
}

}  // namespace Dunvarra::Battle
