#include "dunvarra/battle/hud/BattleUI_Top.h"

#include <fmt/format.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Dunvarra::Battle {

BattleUI_Top::BattleUI_Top(const Bindings& bindings)
    : _stageProgress(bindings._stageProgress),
      _bossHpBar(bindings._bossHpBar),
      _TMP_TotalPower(bindings._TMP_TotalPower),
      _stageIntroduceFx(bindings._stageIntroduceFx),
      _TMP_stageIntroduce(bindings._TMP_stageIntroduce) {}

BattleUI_Top::~BattleUI_Top() {
    if (_powerListener != 0) Common::UserData::OnChangedTotalPower().RemoveListener(_powerListener);
}

void BattleUI_Top::SetTotalPower(const Engine::BigInt& power) {
    // The same letter notation as the stat page, whatever the size.
    if (_TMP_TotalPower) _TMP_TotalPower->SetText(TorvinExtension::ToDigitString(power));
}

void BattleUI_Top::Init() {
    if (_powerListener == 0)
        _powerListener = Common::UserData::OnChangedTotalPower().AddListener(
            [this](const Engine::BigInt& power) { UpdateTotalPowerText(power); });
    // The power known so far, at once: otherwise the label reads 0 until the first upgrade.
    SetTotalPower(Common::UserData::TotalPower());
    if (_stageProgress) _stageProgress->Init();
    if (_bossHpBar) _bossHpBar->Init();
    if (_stageIntroduceFx) _stageIntroduceFx->SetActive(false);
}

void BattleUI_Top::UpdateTotalPowerText(const Engine::BigInt& power) {
    SetTotalPower(power);
}

void BattleUI_Top::ShowStageIntroduceFx(int stageNum) {
    if (_TMP_stageIntroduce) _TMP_stageIntroduce->SetText(fmt::format("阶段 {}", stageNum));
    if (!_stageIntroduceFx) return;
    // Off and on again: the introduction replays from its start.
    _stageIntroduceFx->SetActive(false);
    _stageIntroduceFx->SetActive(true);
}

}  // namespace Dunvarra::Battle
