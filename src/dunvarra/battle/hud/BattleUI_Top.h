#pragma once

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Dunvarra::Battle {

class BattleUI_StageProgress;
class BattleUI_BossHpBar;

/// The top panel: stage progress, the boss bar, the total power and the stage introduction.
class BattleUI_Top : public Common::BehaviourBase {
public:
    /// The editor's fields.
    struct Bindings {
        BattleUI_StageProgress* _stageProgress = nullptr;
        BattleUI_BossHpBar* _bossHpBar = nullptr;
        Engine::UI::Text* _TMP_TotalPower = nullptr;
        Engine::GameObject* _stageIntroduceFx = nullptr;
        Engine::UI::Text* _TMP_stageIntroduce = nullptr;
    };

    BattleUI_Top() = default;
    explicit BattleUI_Top(const Bindings& bindings);
    ~BattleUI_Top() override;

    BattleUI_StageProgress* StageProgress() const { return _stageProgress.Get(); }
    BattleUI_BossHpBar* BossHpBar() const { return _bossHpBar.Get(); }
    Engine::GameObject* StageIntroduceFx() const { return _stageIntroduceFx.Get(); }
    Engine::UI::Text* TMP_stageIntroduce() const { return _TMP_stageIntroduce.Get(); }
    Engine::UI::Text* TMP_TotalPower() const { return _TMP_TotalPower.Get(); }
    /// Writes the power, thousands grouped.
    void SetTotalPower(int power);

    /// Follows the total power from now on, sets up both views and hides the introduction.
    void Init();
    void UpdateTotalPowerText(int power);
    /// The power the progress holds now, in the chosen notation.
    void ShowKnownTotalPower();
    /// "阶段 {0}" with `stageNum`, and the introduction replayed from its start.
    void ShowStageIntroduceFx(int stageNum);

private:
    Engine::Ref<BattleUI_StageProgress> _stageProgress;
    Engine::Ref<BattleUI_BossHpBar> _bossHpBar;
    Engine::Ref<Engine::UI::Text> _TMP_TotalPower;
    Engine::Ref<Engine::GameObject> _stageIntroduceFx;
    Engine::Ref<Engine::UI::Text> _TMP_stageIntroduce;
    Engine::ListenerId _powerListener = 0;
    Engine::ListenerId _notationListener = 0;
};

}  // namespace Dunvarra::Battle
