#pragma once

#include <functional>

#include "dunvarra/battle/E_GamePhase.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine::UI {
class Image;
}

namespace Dunvarra::Battle {

class Player;
class BattleUI_BossHpBar;

/// The battle HUD as far as the stage loop needs it: the black curtain that fades over engine
/// time, the phase hook, and the lock state of the joystick and the weapon-skill buttons. The
/// full HUD (stage progress, boss bar, health bars, buttons) grows on this.
class BattleUIMain : public Engine::Behaviour {
public:
    BattleUIMain() = default;
    /// `curtain` is the full-screen image that shows the curtain; it is made black and opaque.
    BattleUIMain(Engine::UI::Image* curtain, BattleUI_BossHpBar* bossHpBar);

    /// Also sets up the boss bar.
    void Init(Player* player);
    BattleUI_BossHpBar* BossHpBar() const { return _bossHpBar.Get(); }
    /// The HUD's reaction to a battle phase; nothing yet beyond remembering it.
    void ChangePhase(E_GamePhase phase);
    /// Removes every health bar.
    void ResetBattleUI();

    /// Darkens the curtain from clear to black over fadingDuration seconds of engine frame time,
    /// then calls `OnFullyFadedOut` once. A new fade replaces a running one.
    void FadeOut(std::function<void()> OnFullyFadedOut);
    /// Clears the curtain from black over fadingDuration, then calls `OnFullyFadedIn` once.
    void FadeIn(std::function<void()> OnFullyFadedIn);
    /// The curtain's opacity: 0 clear, 1 black.
    float CurtainAlpha() const { return _curtainAlpha; }
    bool IsFading() const { return _fade.IsRunning(); }

    // The controls the battle manager locks per phase.
    bool JoypadInteractable() const { return _joypadInteractable; }
    void SetJoypadInteractable(bool value) { _joypadInteractable = value; }
    bool WeaponSkillInteractable() const { return _weapSkillInteractable; }
    void SetWeaponSkillInteractable(bool value) { _weapSkillInteractable = value; }
    bool WeaponSkillVisible() const { return _weapSkillVisible; }
    void SetWeaponSkillVisible(bool value) { _weapSkillVisible = value; }
    bool AutoButtonHighlighted() const { return _autoHighlight; }
    void SetAutoButtonHighlight(bool value) { _autoHighlight = value; }
    E_GamePhase HudPhase() const { return _hudPhase; }

    float fadingDuration = 0.6f;

private:
    static Engine::Routine CO_Fade(BattleUIMain* self, bool toBlack, std::function<void()> onFinish);
    void SetCurtainAlpha(float alpha);

    Player* _player = nullptr;
    Engine::Ref<Engine::UI::Image> _curtain;
    Engine::Ref<BattleUI_BossHpBar> _bossHpBar;
    float _curtainAlpha = 1.0f;  // the scene opens black and fades in with its first stage
    Engine::RoutineHandle _fade;
    bool _joypadInteractable = false;
    bool _weapSkillInteractable = false;
    bool _weapSkillVisible = false;
    bool _autoHighlight = false;
    E_GamePhase _hudPhase = E_GamePhase::BATTLE_STARTING;
};

}  // namespace Dunvarra::Battle
