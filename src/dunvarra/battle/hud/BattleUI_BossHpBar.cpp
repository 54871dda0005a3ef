#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/battle/stage/BossTimeLimit.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/NumberText.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

namespace TE = TorvinExtension;

BattleUI_BossHpBar::BattleUI_BossHpBar(Engine::UI::Slider* hpSlider, Engine::UI::Slider* timeSlider)
    : _hpSlider(hpSlider), _timeSlider(timeSlider) {}

void BattleUI_BossHpBar::Init() {
    HideHpBar();
}

const BossTimeLimit* BattleUI_BossHpBar::Limit() {
    const BattleStageLoop* loop = BattleStageLoop::SharedOrNull();
    return loop != nullptr ? &loop->BossLimit() : nullptr;
}

float BattleUI_BossHpBar::RemainTime() const {
    const BossTimeLimit* limit = Limit();
    return limit != nullptr ? limit->RemainTime() : 0.0f;
}

// The component may sit on the HUD's own object (a scene without the bar's look); only a bar of
// its own is switched off, so hiding never takes the HUD with it.
void BattleUI_BossHpBar::SetShown(bool shown) {
    _visible = shown;
    if (IMG_HpGuageFill != nullptr) GetGameObject().SetActive(shown);
}

void BattleUI_BossHpBar::ShowHpBar(Unit* hostBossUnit) {
    SetShown(true);
    _hostBossUnit = hostBossUnit;
    _maxHp = hostBossUnit != nullptr ? hostBossUnit->Stat().MaxHp : Engine::BigInt(0);
    if (_hpSlider) _hpSlider->SetValue(1.0f);
    if (_timeSlider) _timeSlider->SetValue(1.0f);
    if (IMG_BossFace != nullptr && hostBossUnit != nullptr && hostBossUnit->Info() != nullptr)
        IMG_BossFace->SetSprite(Engine::UI::Sprites::Load(hostBossUnit->Info()->FacePath));
    if (hostBossUnit != nullptr) ShowNumbers(*hostBossUnit);
    _isUpdateUI = true;
}

void BattleUI_BossHpBar::TimeOut() {
    if (BattleStageLoop* loop = BattleStageLoop::SharedOrNull()) loop->TimeOut();
    _isUpdateUI = false;
}

void BattleUI_BossHpBar::HideHpBar() {
    SetShown(false);
    _hostBossUnit.Reset();
    _maxHp = 0;
}

void BattleUI_BossHpBar::UpdateUI() {
    Unit* host = _hostBossUnit.Get();
    if (host == nullptr) return;
    // A boss taken off the field by a restart is gone too, and a fight lost to the clock is over.
    const BossTimeLimit* limit = Limit();
    if (!host->IsAlive() || !host->GetGameObject().ActiveInHierarchy() ||
        (limit != nullptr && limit->HasTimedOut()) || !_isUpdateUI) {
        HideHpBar();
        return;
    }
    ShowNumbers(*host);
}

void BattleUI_BossHpBar::ShowNumbers(const Unit& host) {
    if (TMP_Hp != nullptr)
        TMP_Hp->SetText(Common::NumberText::Amount(host.Hp()) + "/" + Common::NumberText::Amount(_maxHp));
    if (_hpSlider) _hpSlider->SetValue(TE::EstimateRate(host.Hp(), _maxHp));
    const BossTimeLimit* limit = Limit();
    if (TMP_RemainTime != nullptr)
        TMP_RemainTime->SetText(TE::SetFormat(RemainTime(), TextFormatType::Number_F1));
    if (_timeSlider) _timeSlider->SetValue(1.0f - (limit != nullptr ? limit->ElapsedRate() : 1.0f));
}

}  // namespace Dunvarra::Battle
