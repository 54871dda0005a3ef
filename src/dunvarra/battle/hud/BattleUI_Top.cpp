#include "dunvarra/battle/hud/BattleUI_Top.h"

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::Battle {

BattleUI_Top::BattleUI_Top(const Bindings& bindings)
    : _stageProgress(bindings._stageProgress),
      _bossHpBar(bindings._bossHpBar),
      _tmpTotalPower(bindings._tmpTotalPower),
      _stageIntroduceFx(bindings._stageIntroduceFx),
      _tmpStageIntroduce(bindings._tmpStageIntroduce) {}

BattleUI_Top::~BattleUI_Top() {
    if (_powerListener != 0) Common::UserData::OnChangedTotalPower().RemoveListener(_powerListener);
    if (_languageListener != 0) UI::SettingsPopup::OnLanguageChanged().RemoveListener(_languageListener);
    if (_notationListener != 0) Common::NumberText::OnNotationChanged().RemoveListener(_notationListener);
}

void BattleUI_Top::SetTotalPower(const Engine::BigInt& power) {
    if (_tmpTotalPower) _tmpTotalPower->SetText(Common::NumberText::Amount(power));
}

void BattleUI_Top::Init() {
    if (_powerListener == 0)
        _powerListener = Common::UserData::OnChangedTotalPower().AddListener(
            [this](const Engine::BigInt& power) { UpdateTotalPowerText(power); });
    if (_languageListener == 0)
        _languageListener = UI::SettingsPopup::OnLanguageChanged().AddListener([this] { WriteStageText(); });
    if (_notationListener == 0)
        _notationListener =
            Common::NumberText::OnNotationChanged().AddListener([this] { ShowKnownTotalPower(); });
    // The power known so far, at once: otherwise the label reads 0 until the first upgrade.
    ShowKnownTotalPower();
    if (_stageProgress) _stageProgress->Init();
    if (_bossHpBar) _bossHpBar->Init();
    if (_stageIntroduceFx) _stageIntroduceFx->SetActive(false);
}

void BattleUI_Top::ShowKnownTotalPower() {
    if (_tmpTotalPower) _tmpTotalPower->SetText(Common::NumberText::Amount(Common::UserData::TotalPower()));
}

void BattleUI_Top::UpdateTotalPowerText(const Engine::BigInt& power) {
    SetTotalPower(power);
}

void BattleUI_Top::WriteStageText() {
    if (_tmpStageIntroduce && _stageNum > 0)
        _tmpStageIntroduce->SetText(Kelvaro::Statics::ExtensionMethod::Locale("STAGE_N", _stageNum));
}

void BattleUI_Top::ShowStageIntroduceFx(int stageNum) {
    _stageNum = stageNum;
    WriteStageText();
    if (!_stageIntroduceFx) return;
    // Off and on again: the introduction replays from its start.
    _stageIntroduceFx->SetActive(false);
    _stageIntroduceFx->SetActive(true);
}

}  // namespace Dunvarra::Battle
