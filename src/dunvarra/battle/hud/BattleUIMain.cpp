/*
 * Drives the battle HUD from one root: it sets up the bound panels, passes phase changes and
 * control locks on to them, and fades the black curtain. Init runs once and leaves the curtain
 * black; after that ChangePhase refreshes the panels, while FadeOut and FadeIn run a coroutine
 * that moves the curtain's alpha. Control settings are stored here as well as forwarded, so they
 * can be read back when a panel is absent. Bound pieces are checked before use, and one fade
 * handle is shared by both directions.
 */
#include "dunvarra/battle/hud/BattleUIMain.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleHPBarManager.h"
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlotContainer.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_FollowPlayer.h"
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"
#include "dunvarra/battle/hud/PanelJoypad.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Dunvarra::Battle {

BattleUIMain::BattleUIMain(const Bindings& bindings)
    : _mainUICam(bindings._mainUICam),
      _circularGuageContainer(bindings._circularGuageContainer),
      _fullScreenBlackCurtain(bindings._fullScreenBlackCurtain),
      _panelJoypad(bindings._panelJoypad),
      _hpBarManager(bindings._hpBarManager),
      _dmgFontManager(bindings._dmgFontManager),
      _allyStatusSlotContainer(bindings._allyStatusSlotContainer),
      _bottomUI(bindings._bottomUI),
      _topUI(bindings._topUI),
      _levelUpFx(bindings._levelUpFx),
      _curLevelFx(bindings._curLevelFx),
      _TMP_levelUp_CurLevel(bindings._TMP_levelUp_CurLevel) {
    // Paints the image with the stored starting alpha, so the curtain is right before Init or a
    // fade touches it.
    SetCurtainAlpha(_curtainAlpha);
}

// Without a top panel, BossHpBar falls back to the bar given here.
BattleUIMain::BattleUIMain(Engine::UI::Image* curtain, BattleUI_BossHpBar* bossHpBar)
    : _fullScreenBlackCurtain(curtain), _soloBossHpBar(bossHpBar) {
    SetCurtainAlpha(_curtainAlpha);
}

BattleUI_BossHpBar* BattleUIMain::BossHpBar() const {
    // A bound top panel decides alone: its answer is returned even if it has no boss bar.
    if (_topUI) return _topUI->BossHpBar();
    return _soloBossHpBar.Get();
}

std::string BattleUIMain::LevelText(int level) {
    return Common::NumberText::Level(level);
}

void BattleUIMain::SetCurtainAlpha(float alpha) {
    // The value is kept even without an image, so CurtainAlpha still follows a fade in a scene
    // that has no curtain.
    _curtainAlpha = alpha;
    if (_fullScreenBlackCurtain) _fullScreenBlackCurtain->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

bool BattleUIMain::InteractableJoypad() const {
    if (!_panelJoypad) {
        // Unlike JoypadInteractable, which falls back to the stored flag, this query treats a
        // missing joystick as an error and answers false.
        Engine::Log::Error("UIMain의 _panelJoypad 가 바인딩되어 있지 않습니다!!");
        return false;
    }
    return _panelJoypad->Interactable();
}

namespace {
constexpr std::string_view UnboundHpBars = "UIMain의 _hpGuageContainer 가 바인딩되어 있지 않습니다!!";
constexpr std::string_view UnboundDmgFonts = "UIMain의 _dmgFontManager 가 바인딩되어 있지 않습니다!!";
}  // namespace

bool BattleUIMain::VisibleHPGuages() const {
    if (!_hpBarManager) {
        Engine::Log::Error(UnboundHpBars);
        return false;
    }
    return _hpBarManager->Visible();
}

void BattleUIMain::SetVisibleHPGuages(bool visible) {
    if (!_hpBarManager) {
        Engine::Log::Error(UnboundHpBars);
        return;
    }
    _hpBarManager->SetVisible(visible);
}

bool BattleUIMain::VisibleDmgFonts() const {
    if (!_dmgFontManager) {
        Engine::Log::Error(UnboundDmgFonts);
        return false;
    }
    return _dmgFontManager->Visible();
}

void BattleUIMain::SetVisibleDmgFonts(bool visible) {
    if (!_dmgFontManager) {
        Engine::Log::Error(UnboundDmgFonts);
        return;
    }
    _dmgFontManager->SetVisible(visible);
}

bool BattleUIMain::VisibleCurLevel() const {
    // A missing label simply counts as hidden; nothing is logged.
    return _curLevelFx && _curLevelFx->GetGameObject().ActiveSelf();
}

void BattleUIMain::SetVisibleCurLevel(bool visible) {
    if (_curLevelFx) _curLevelFx->GetGameObject().SetActive(visible);
}

void BattleUIMain::Init(Player* player) {
    // A repeated call must not initialise the panels again or turn the curtain black in the middle
    // of a stage.
    if (_isInitialized) return;
    if (_panelJoypad) {
        _panelJoypad->Init();
        // The joystick is initialised before it gets the player to steer.
        _panelJoypad->SetTarget(player);
    }
    if (_hpBarManager) _hpBarManager->Init();
    if (_dmgFontManager) _dmgFontManager->Init();
    if (_allyStatusSlotContainer) _allyStatusSlotContainer->Init();
    if (_topUI) _topUI->Init();
    if (_soloBossHpBar) _soloBossHpBar->Init();
    if (_bottomUI) _bottomUI->Init();
    // The level-up label stays off until ShowLevelUpUIFx, while the current-level label shows from
    // the start.
    if (_levelUpFx) _levelUpFx->GetGameObject().SetActive(false);
    if (_curLevelFx) _curLevelFx->Show();
    if (_TMP_levelUp_CurLevel)
        _TMP_levelUp_CurLevel->SetText(LevelText(Common::UserData::Currency().Level()));
    SetCurtainAlpha(1.0f);
    _isInitialized = true;
}

void BattleUIMain::ResetBattleUI() {
    if (_hpBarManager) _hpBarManager->RemoveAllHpBars();
}

void BattleUIMain::ChangePhase(E_GamePhase phase) {
    // Recorded before the switch, so HudPhase is right for every phase, including those that
    // change no panel.
    _hudPhase = phase;
    switch (phase) {
        case E_GamePhase::BATTLE_STARTING:
            // The progress display is refreshed at the start and again when the fight begins, each
            // time only if the top panel has one.
            if (_topUI && _topUI->StageProgress()) _topUI->StageProgress()->UpdateStageProgressUI();
            if (_curLevelFx) _curLevelFx->Show();
            break;
        case E_GamePhase::BATTLE: {
            if (_topUI && _topUI->StageProgress()) _topUI->StageProgress()->UpdateStageProgressUI();
            const int stage = BattleManager::CurStage();
            if (_topUI) _topUI->ShowStageIntroduceFx(stage);
            // The first stage teaches the fight alone; auto and swap come from the second on.
            if (_bottomUI) {
                // On stage 1 both buttons are hidden; from stage 2 both show. They are set either
                // way, so going back to stage 1 hides them again.
                _bottomUI->SetVisibleAutoBtn(stage > 1);
                _bottomUI->SetVisibleSwapBtn(stage > 1);
            }
            break;
        }
        // These phases change nothing on the panels. They are listed one by one instead of under a
        // default, so a compiler can warn when a new phase is not handled.
        case E_GamePhase::BATTLE_WIN:
        case E_GamePhase::BATTLE_STAGE_SKIPPING:
        case E_GamePhase::BATTLE_WAITING_NEXT_WAVE:
        case E_GamePhase::BATTLE_DEFEAT:
        case E_GamePhase::BATTLE_TIMEOUT:
            break;
    }
}

void BattleUIMain::ShowLevelUpUIFx(int level) {
    if (_levelUpFx) _levelUpFx->Show();
    if (_TMP_levelUp_CurLevel) _TMP_levelUp_CurLevel->SetText(LevelText(level));
}

bool BattleUIMain::JoypadInteractable() const {
    // The joystick's own state wins when there is one; the stored flag answers only without it.
    return _panelJoypad ? _panelJoypad->Interactable() : _joypadInteractable;
}

void BattleUIMain::SetJoypadInteractable(bool value) {
    _joypadInteractable = value;
    if (_panelJoypad) _panelJoypad->SetInteractable(value);
}

void BattleUIMain::SetWeaponSkillInteractable(bool value) {
    _weapSkillInteractable = value;
    // The container can be missing even when the bottom panel is there, so both are checked.
    BattleUI_WeapSkillContainer* container = _bottomUI ? _bottomUI->WeapSkillContainer() : nullptr;
    if (container != nullptr) container->SetInteractable(value);
}

bool BattleUIMain::WeaponSkillVisible() const {
    // Asks the panel rather than the stored flag, since the panel's visibility may also have been
    // changed directly.
    if (_bottomUI) return _bottomUI->VisibleSkillContainer();
    return _weapSkillVisible;
}

void BattleUIMain::SetWeaponSkillVisible(bool value) {
    _weapSkillVisible = value;
    if (_bottomUI) _bottomUI->SetVisibleSkillContainer(value);
}

bool BattleUIMain::AutoButtonHighlighted() const {
    if (_bottomUI) return _bottomUI->VisibleAutoHighlight();
    return _autoHighlight;
}

void BattleUIMain::SetAutoButtonHighlight(bool value) {
    _autoHighlight = value;
    if (_bottomUI) _bottomUI->SetVisibleAutoHighlight(value);
}

void BattleUIMain::FadeOut(std::function<void()> OnFullyFadedOut) {
    // Only one fade may drive the curtain. A fade stopped here does not reach its end, so its
    // callback is not called; do not put anything there that must run even when another fade takes
    // over.
    StopCoroutine(_fade);
    _fade = StartCoroutine(CO_Fade(this, true, std::move(OnFullyFadedOut)));
}

void BattleUIMain::FadeIn(std::function<void()> OnFullyFadedIn) {
    StopCoroutine(_fade);
    _fade = StartCoroutine(CO_Fade(this, false, std::move(OnFullyFadedIn)));
}

// Counts the engine's frame time, not the battle's: a fade during slow motion keeps its length.
Engine::Routine BattleUIMain::CO_Fade(BattleUIMain* self, bool toBlack, std::function<void()> onFinish) {
    // Read once, so changing the duration during a fade affects only the next one.
    const float duration = self->fadingDuration;
    // The same clock runs up for a fade to black and down for a fade to clear, so t / duration is
    // the opacity both ways. Each fade starts from its own end of the range, not from the alpha
    // shown at the moment.
    float t = toBlack ? 0.0f : duration;
    while (toBlack ? t < duration : t > 0.0f) {
        // With a duration of 2 s and t at 0.5, the curtain is at 0.25.
        self->SetCurtainAlpha(duration > 0.0f ? t / duration : (toBlack ? 1.0f : 0.0f));
        t += toBlack ? Engine::Time::DeltaTime() : -Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The last step usually overshoots the end, so the exact final opacity is set here. With a
    // duration of zero the loop is skipped and this line does the whole fade.
    self->SetCurtainAlpha(toBlack ? 1.0f : 0.0f);
    // Called after the final opacity is set, so the callback finds the curtain fully black or
    // fully clear. An empty callback is allowed.
    if (onFinish) onFinish();
}

}  // namespace Dunvarra::Battle
