/*
 * Places the current stage on a track towards the next milestone and counts down the enemies left
 * in the stage. Init draws the track, then subscribes to the summon manager, whose kill count
 * drives UpdateRemainEnemyCountUI from then on. The track takes its stage from BattleManager,
 * while the counter takes it from the user data. The counter appears when the track is refreshed
 * on a normal stage and hides once its count reaches zero.
 */
#include "dunvarra/battle/hud/BattleUI_StageProgress.h"

#include <string>

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kelvaro/statics/StageHuddleInfo.h"

namespace Dunvarra::Battle {

using Common::LocalDataManager;

BattleUI_StageProgress::BattleUI_StageProgress(Engine::Animator* remainEnemyCountAnim,
                                               Engine::UI::Slider* stageGuage)
    : _anim_RemainEnemyCountUI(remainEnemyCountAnim), _slider_StageGuage(stageGuage) {}

// The listener captures this object, so it must be removed before the object is gone.
BattleUI_StageProgress::~BattleUI_StageProgress() {
    if (BattleEnemySummonManager* source = _killCountSource.Get())
        source->OnKillCountChanged().RemoveListener(_killCountListener);
}

void BattleUI_StageProgress::Init() {
    // Must come before the Hide at the end of Init, because on a normal stage it plays Show.
    UpdateStageProgressUI();
    BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr;
    BattleEnemySummonManager* source = manager != nullptr ? manager->SummonManager() : nullptr;
    // A source already held is kept, so calling Init again does not count each kill twice; if
    // there was no source yet, a later call can still subscribe.
    if (source != nullptr && !_killCountSource) {
        _killCountSource = source;
        _killCountListener = source->OnKillCountChanged().AddListener(
            [this](int killCount) { UpdateRemainEnemyCountUI(killCount); });
    }
    // Hidden from the start, without playing the way out.
    if (_anim_RemainEnemyCountUI) _anim_RemainEnemyCountUI->Play("Hide", 0, 1.0f);
}

void BattleUI_StageProgress::UpdateStageProgressUI() {
    const int cur = BattleManager::CurStage();
    if (TMP_StageNum_Player != nullptr) TMP_StageNum_Player->SetText(std::to_string(cur));
    const Kelvaro::Statics::StageHuddleInfo* target = LocalDataManager::GetNextHuddleStageInfo(cur);
    // Past the last milestone the track stays tied to that one.
    if (target == nullptr) target = LocalDataManager::GetLastHuddleStageInfo();
    // At stage 5 with the milestone at 11 the rate is 4 / 10 = 0.4. At stage 12 with the last
    // milestone at 10 it is 11 / 9, about 1.22.
    const int targetStage = target != nullptr ? target->Stage : cur;
    if (TMP_StageNum_Target != nullptr) TMP_StageNum_Target->SetText(std::to_string(targetStage));
    // A milestone at stage 1 (or none) has no way to go: the track reads full, not NaN.
    _rate = targetStage > 1 ? static_cast<float>(cur - 1) / static_cast<float>(targetStage - 1) : 1.0f;
    if (RTF_PlayerMarker != nullptr) {
        // A rate of 0.4 on a frame 300 wide puts the marker at 120; without a frame it stays at 0.
        const float width = RTF_BGFrame != nullptr ? RTF_BGFrame->GetRect().width : 0.0f;
        RTF_PlayerMarker->SetAnchoredPosition({_rate * width, 0.0f});
    }
    if (_slider_StageGuage) _slider_StageGuage->SetValue(_rate);
    if (!Common::UserData::Battle().IsBossStage()) {
        // Zero kills refills the counter for the new stage before it is shown.
        UpdateRemainEnemyCountUI(0);
        SetVisibleRemainEnemyCountUI(true);
    }
}

void BattleUI_StageProgress::UpdateRemainEnemyCountUI(int killCount) {
    const int need = LocalDataManager::GetStageHuddle(Common::UserData::Battle().Stage());
    // With 20 needed and 5 killed, 15 remain and the gauge reads 0.75.
    const int remain = need - killCount;
    if (TMP_KillProgressText != nullptr) TMP_KillProgressText->SetText(std::to_string(remain));
    if (IMG_KillProgressGuage != nullptr)
        IMG_KillProgressGuage->SetFillAmount(need > 0 ? static_cast<float>(remain) / static_cast<float>(need)
                                                      : 0.0f);
    // Tests for exactly zero, so kills beyond the target do not restart the Hide animation.
    if (remain == 0 && !Common::UserData::Battle().IsBossStage()) SetVisibleRemainEnemyCountUI(false);
}

void BattleUI_StageProgress::SetVisibleRemainEnemyCountUI(bool visible) {
    if (_anim_RemainEnemyCountUI) _anim_RemainEnemyCountUI->Play(visible ? "Show" : "Hide", 0, 0.0f);
}

}  // namespace Dunvarra::Battle
