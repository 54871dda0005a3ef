#pragma once

#include "dunvarra/battle/hud/BattleUI_StageProgress_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Slider;
}

namespace Dunvarra::Battle {

class BattleEnemySummonManager;

/// The stage track at the top: the current stage's marker on the way to the next milestone
/// stage, and the counter of enemies still to beat in this stage (an animated "Show"/"Hide").
class BattleUI_StageProgress : public BattleUI_StageProgress_Base {
public:
    BattleUI_StageProgress() = default;
    BattleUI_StageProgress(Engine::Animator* remainEnemyCountAnim, Engine::UI::Slider* stageGuage);
    ~BattleUI_StageProgress() override;

    /// Refreshes the track and follows the wave manager's kill count from now on; the counter
    /// starts hidden.
    void Init();
    /// The stage numbers, the marker and the slider; on a normal stage also the full counter.
    void UpdateStageProgressUI();
    /// The enemies left of the stage's target after `killCount` kills.
    void UpdateRemainEnemyCountUI(int killCount);
    /// Plays the counter's "Show" or "Hide" from its start.
    void SetVisibleRemainEnemyCountUI(bool visible);

    /// The marker's share of the track last shown (above 1 past the last milestone).
    float Rate() const { return _rate; }

    int curStage = 0;  // kept for the editor; the logic reads the battle manager's stage

private:
    Engine::Ref<Engine::Animator> _anim_RemainEnemyCountUI;
    Engine::Ref<Engine::UI::Slider> _slider_StageGuage;
    Engine::Ref<BattleEnemySummonManager> _killCountSource;
    Engine::ListenerId _killCountListener = 0;
    float _rate = 0.0f;
};

}  // namespace Dunvarra::Battle
