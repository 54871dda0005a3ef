#pragma once

#include <functional>
#include <vector>

#include "dunvarra/common/BehaviourBase.h"
#include "dunvarra/ui/UpgradeHold.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}
namespace Dunvarra::Battle {
class BattleCameraManager;
}

namespace Dunvarra::UI {

class BTN_SummonSummon;

/// The battle's upgrade panel: a row of menu buttons, the level purchase page (levels for gold, by
/// tap or while held) and the summon picks page (summons put into slots for elixir, a counter kept
/// by the panel for the scene's life).
///
/// A hold steps by `UpgradeHold` with the panel's timings: one level every 0.025 s from 0.2 s on,
/// ten per step from 2 s, a hundred from 3 s and so on; a step buys in one purchase what the gold
/// affords of its count, so a frame's work does not grow with the count, and a hold that cannot
/// afford a level costs nothing.
class BattleUI_Upgrade : public Common::BehaviourBase {
public:
    static constexpr UpgradeHold::Timing HoldTiming{0.2f, 1.0f, 0.025f};

    /// What the panel shows and hides of the battle's interface around it.
    struct HudHooks {
        std::function<void(bool)> visibleSkillContainer;
        std::function<void(bool)> visibleCurLevel;
    };

    void Bind(Engine::GameObject* buttons, Engine::GameObject* contentsSummon,
              Engine::GameObject* contentsUpgrade, Engine::UI::Text* curLevel, Engine::UI::Text* costAmount,
              Engine::UI::Text* curElixir, std::vector<BTN_SummonSummon*> summons,
              Battle::BattleCameraManager* cameraManager);
    void SetHudHooks(HudHooks hooks) { _hooks = std::move(hooks); }

    Engine::GameObject* Anchor_Buttons() const { return _anchor_Buttons; }
    Engine::GameObject* Anchor_Contents_Summon() const { return _anchor_Contents_Summon; }
    Engine::GameObject* Anchor_Contents_Upgrade() const { return _anchor_Contents_Upgrade; }
    bool VisibleButtons() const;
    void SetVisibleButtons(bool visible);
    bool VisibleContents_Summon() const;
    void SetVisibleContents_Summon(bool visible);
    bool VisibleContents_Upgrade() const;
    void SetVisibleContents_Upgrade(bool visible);
    Engine::UI::Text* TMP_CurLevel() const { return _tmpCurLevel; }
    Engine::UI::Text* TMP_CostAmount() const { return _tmpCostAmount; }
    Engine::UI::Text* TMP_CurElixir() const { return _tmpCurElixir; }
    const std::vector<BTN_SummonSummon*>& BTN_Summons() const { return _btnSummons; }

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide();
    void ResetToTopMenuBtn();
    void ShowContents_Upgrade();
    void ShowContents_Summon();

    void SetCurLevel(int level);
    int CurElixir() const { return _curElixir; }
    void SetCurElixir(int value);
    bool UseElixir(int amount);
    void AcquireElixir(int amount);

    void Init();
    /// Buys one level when the gold pays for it; nothing (silently) otherwise.
    void LevelUp();
    /// Buys up to `count` levels in one purchase; the levels bought.
    int LevelUpMany(int count);
    /// The level-up button's click: one level, unless it ends a hold that already bought.
    void ClickLevelUpBtn();
    void PressingLevelUpBtn() { _hold.Press(); }
    void ReleseLevelUpBtn() { _hold.Release(); }
    bool IsPressing() const { return _hold.IsPressing(); }
    /// The count the next hold step asks for (0 before the hold repeats).
    int HoldStepCount() const { return _hold.HoldStepCount(); }

    void Update() override;

private:
    void SetCameraView(bool detail);
    void AfterPurchase();

    Engine::GameObject* _anchor_Buttons = nullptr;
    Engine::GameObject* _anchor_Contents_Summon = nullptr;
    Engine::GameObject* _anchor_Contents_Upgrade = nullptr;
    UpgradeHold _hold{HoldTiming};
    Engine::UI::Text* _tmpCurLevel = nullptr;
    Engine::UI::Text* _tmpCostAmount = nullptr;
    int _curElixir = 5;
    Engine::UI::Text* _tmpCurElixir = nullptr;
    std::vector<BTN_SummonSummon*> _btnSummons;
    Engine::Ref<Battle::BattleCameraManager> _cameraManager;
    bool _cameraDetailView = false;
    HudHooks _hooks;
};

}  // namespace Dunvarra::UI
