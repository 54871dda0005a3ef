/*
 * Runs the top panel: it hands setup on to the stage progress and boss bar views, keeps the total
 * power label current and replays the stage introduction. Init subscribes to two static events,
 * one for a changed power and one for a changed notation, and both end in rewriting the same
 * label. The destructor undoes the subscriptions.
 */
#include "dunvarra/battle/hud/BattleUI_Top.h"

#include <fmt/format.h>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"
#include "dunvarra/common/NumberText.h"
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
    // An id of 0 means not subscribed, as when Init never ran. The events do not belong to this
    // panel and the listeners capture it, so they must not outlive it.
    if (_powerListener != 0) Common::UserData::OnChangedTotalPower().RemoveListener(_powerListener);
    if (_notationListener != 0) Common::NumberText::OnNotationChanged().RemoveListener(_notationListener);
}

void BattleUI_Top::SetTotalPower(int power) {
    if (_TMP_TotalPower) _TMP_TotalPower->SetText(Common::NumberText::Amount(Engine::BigInt(power)));
}

void BattleUI_Top::Init() {
    // The id check keeps a second Init from adding the same listener twice.
    if (_powerListener == 0)
        _powerListener = Common::UserData::OnChangedTotalPower().AddListener(
            [this](int power) { UpdateTotalPowerText(power); });
    if (_notationListener == 0)
        _notationListener =
            Common::NumberText::OnNotationChanged().AddListener([this] { ShowKnownTotalPower(); });
    // The power known so far, at once: otherwise the label reads 0 until the first upgrade.
    ShowKnownTotalPower();
    if (_stageProgress) _stageProgress->Init();
    if (_bossHpBar) _bossHpBar->Init();
    // Init hides the introduction, so ShowStageIntroduceFx has to be called after it to be seen.
    if (_stageIntroduceFx) _stageIntroduceFx->SetActive(false);
}

// Reads the stored power because the notation event carries no figure; a power change brings its
// own value and goes through SetTotalPower.
void BattleUI_Top::ShowKnownTotalPower() {
    if (_TMP_TotalPower) _TMP_TotalPower->SetText(Common::NumberText::Amount(Common::UserData::TotalPower()));
}

void BattleUI_Top::UpdateTotalPowerText(int power) {
    SetTotalPower(power);
}

void BattleUI_Top::ShowStageIntroduceFx(int stageNum) {
    // Written before the object is switched on again, so the replay starts with the new number;
    // stage 7 reads "阶段 7".
    if (_TMP_stageIntroduce) _TMP_stageIntroduce->SetText(fmt::format("阶段 {}", stageNum));
    if (!_stageIntroduceFx) return;
    // Off and on again: the introduction replays from its start.
    _stageIntroduceFx->SetActive(false);
    _stageIntroduceFx->SetActive(true);
}

}  // namespace Dunvarra::Battle
