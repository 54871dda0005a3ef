/*
 * Runs the boss bar: health, time left and the end of the fight when time runs out. ShowHpBar
 * stores the boss and its maximum health and restarts the timer; each LateUpdate then redraws the
 * numbers and advances the timer. When the alarm goes off, TimeOut tells the battle manager and
 * clears _isUpdateUI, which makes a following UpdateUI hide the bar. Init must come first, since
 * it sets the limit and attaches the alarm.
 */
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/NumberText.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/RemoteConfig.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

namespace TE = TorvinExtension;

BattleUI_BossHpBar::BattleUI_BossHpBar(Engine::UI::Slider* hpSlider, Engine::UI::Slider* timeSlider)
    : _hpSlider(hpSlider), _timeSlider(timeSlider) {}

void BattleUI_BossHpBar::Init() {
    using Kelvaro::Statics::RemoteConfig;
    _timeOutTimer.SetAlarmTime(RemoteConfig::GetFloat(RemoteConfig::Battle_BossClearLimitTimeSec));
    _timeOutTimer.AddAlarmListener([this] { TimeOut(); });
    HideHpBar();
    _isUpdateUI = true;
}

// The component may sit on the HUD's own object (a scene without the bar's look); only a bar of
// its own is switched off, so hiding never takes the HUD with it.
void BattleUI_BossHpBar::SetShown(bool shown) {
    // Recorded even when the object is not switched, so Visible() still answers correctly.
    _visible = shown;
    if (IMG_HpGuageFill != nullptr) GetGameObject().SetActive(shown);
}

void BattleUI_BossHpBar::ShowHpBar(Unit* hostBossUnit) {
    SetShown(true);
    _hostBossUnit = hostBossUnit;
    // Taken once here, so later changes to the boss's maximum do not move the bar's scale.
    _maxHp = hostBossUnit != nullptr ? hostBossUnit->Stat().MaxHp : Engine::BigInt(0);
    if (_hpSlider) _hpSlider->SetValue(1.0f);
    if (_timeSlider) _timeSlider->SetValue(1.0f);
    if (IMG_BossFace != nullptr && hostBossUnit != nullptr && hostBossUnit->Info() != nullptr)
        IMG_BossFace->SetSprite(Engine::UI::Sprites::Load(hostBossUnit->Info()->FacePath));
    // Restarted before ShowNumbers reads the timer, or the first text would show the previous
    // fight's time.
    _timeOutTimer.ReStartTimer();
    _isUpdateUI = true;
    if (hostBossUnit != nullptr) ShowNumbers(*hostBossUnit);
}

void BattleUI_BossHpBar::HideHpBar() {
    SetShown(false);
    _hostBossUnit.Reset();
    _maxHp = 0;
    // Stopping the timer and dropping the host both end the countdown: without a host, UpdateUI
    // returns before it advances the time.
    _timeOutTimer.Stop();
}

void BattleUI_BossHpBar::UpdateUI() {
    Unit* host = _hostBossUnit.Get();
    if (host == nullptr) return;
    // A boss taken off the field by a restart is gone too: its limit must not end a later stage.
    if (!host->IsAlive() || !host->GetGameObject().ActiveInHierarchy() || !_isUpdateUI) {
        HideHpBar();
        return;
    }
    ShowNumbers(*host);
    // Advanced after drawing, so the shown time lags by this frame's step. The alarm may call
    // TimeOut from here, and the bar is then hidden on the next pass.
    _timeOutTimer.ElapsedTime(TimeManager::deltaTime());
}

void BattleUI_BossHpBar::ShowNumbers(const Unit& host) {
    if (TMP_Hp != nullptr)
        TMP_Hp->SetText(Common::NumberText::Amount(host.Hp()) + "/" + Common::NumberText::Amount(_maxHp));
    if (_hpSlider) _hpSlider->SetValue(TE::EstimateRate(host.Hp(), _maxHp));
    if (TMP_RemainTime != nullptr)
        TMP_RemainTime->SetText(TE::SetFormat(_timeOutTimer.RemainTime(), TextFormatType::Number_F1));
    // The slider drains while the elapsed share grows: at an elapsed rate of 0.25 it stands at
    // 0.75.
    if (_timeSlider) _timeSlider->SetValue(1.0f - _timeOutTimer.ElapsedRate());
}

void BattleUI_BossHpBar::TimeOut() {
    if (BattleManager::Exists()) BattleManager::Shared()->TimeOut();
    _isUpdateUI = false;
}

}  // namespace Dunvarra::Battle
