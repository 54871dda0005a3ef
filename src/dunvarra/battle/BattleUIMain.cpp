#include "dunvarra/battle/BattleUIMain.h"

#include <utility>

#include "dunvarra/battle/BattleUI_BossHpBar.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace Dunvarra::Battle {

BattleUIMain::BattleUIMain(Engine::UI::Image* curtain, BattleUI_BossHpBar* bossHpBar)
    : _curtain(curtain), _bossHpBar(bossHpBar) {
    SetCurtainAlpha(_curtainAlpha);
}

void BattleUIMain::SetCurtainAlpha(float alpha) {
    _curtainAlpha = alpha;
    if (_curtain) _curtain->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

void BattleUIMain::Init(Player* player) {
    _player = player;
    if (_bossHpBar) _bossHpBar->Init();
}

void BattleUIMain::ChangePhase(E_GamePhase phase) {
    _hudPhase = phase;
}

void BattleUIMain::ResetBattleUI() {
    // No health bars are drawn by this HUD yet; the pools take their bars back on restart.
}

void BattleUIMain::FadeOut(std::function<void()> OnFullyFadedOut) {
    // Stops the fade in progress first; otherwise two coroutines would write the curtain's alpha
    // in the same frames.
    StopCoroutine(_fade);
    _fade = StartCoroutine(CO_Fade(this, true, std::move(OnFullyFadedOut)));
}

void BattleUIMain::FadeIn(std::function<void()> OnFullyFadedIn) {
    // FadeIn shares _fade with FadeOut, so either one cuts off the other. The new fade starts from
    // its own end of the range, here full black, not from the alpha reached so far.
    StopCoroutine(_fade);
    _fade = StartCoroutine(CO_Fade(this, false, std::move(OnFullyFadedIn)));
}

// Counts the engine's frame time, not the battle's: a fade during slow motion keeps its length.
Engine::Routine BattleUIMain::CO_Fade(BattleUIMain* self, bool toBlack, std::function<void()> onFinish) {
    // Read once, so a change of fadingDuration affects the next fade and not the running one.
    const float duration = self->fadingDuration;
    float t = toBlack ? 0.0f : duration;
    // With a duration of 1 and frames of 0.25, a fade to black shows 0, 0.25, 0.5 and 0.75, and a
    // fade in shows 1, 0.75, 0.5 and 0.25. With a duration of zero the loop is skipped and the end
    // value is set at once.
    while (toBlack ? t < duration : t > 0.0f) {
        self->SetCurtainAlpha(duration > 0.0f ? t / duration : (toBlack ? 1.0f : 0.0f));
        t += toBlack ? Engine::Time::DeltaTime() : -Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop stops before it shows the end value, and frame steps rarely hit it exactly, so it
    // is set here.
    self->SetCurtainAlpha(toBlack ? 1.0f : 0.0f);
    // Called after the final alpha is set, so the callback finds the curtain fully closed or fully
    // open. An empty function is allowed.
    if (onFinish) onFinish();
}

}  // namespace Dunvarra::Battle
