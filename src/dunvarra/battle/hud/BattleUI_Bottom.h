#pragma once

#include "dunvarra/battle/hud/BattleUI_Bottom_Base.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleUI_ExpGuage;
class BattleUI_SwapWeapon;
class BattleUI_WeapSkillContainer;

/// The bottom panel: the experience gauge, the auto and weapon-swap buttons, the weapon-skill
/// buttons and the in-battle upgrade button (the scene wires it to the upgrade panel).
class BattleUI_Bottom : public BattleUI_Bottom_Base {
public:
    /// The editor's fields.
    struct Bindings {
        BattleUI_WeapSkillContainer* _weapSkillContainer = nullptr;
        BattleUI_ExpGuage* _expGuage = nullptr;
        BattleUI_SwapWeapon* _swapWeaponUI = nullptr;
    };

    BattleUI_Bottom() = default;
    explicit BattleUI_Bottom(const Bindings& bindings);

    BattleUI_WeapSkillContainer* WeapSkillContainer() const { return _weapSkillContainer.Get(); }
    BattleUI_ExpGuage* ExpGuage() const { return _expGuage.Get(); }
    BattleUI_SwapWeapon* SwapWeaponUI() const { return _swapWeaponUI.Get(); }
    /// Hands the controls' pieces over once they are built (the scene builds them after the panel).
    void SetControls(BattleUI_WeapSkillContainer* weapSkillContainer, BattleUI_SwapWeapon* swapWeaponUI);
    /// The in-battle upgrade panel (built with the menus, after the HUD).
    UI::BattleUI_Upgrade* UpgradeUI() const { return _upgradeUI.Get(); }
    void SetUpgradeUI(UI::BattleUI_Upgrade* upgradeUI) { _upgradeUI = upgradeUI; }

    bool VisibleAutoBtn() const;
    void SetVisibleAutoBtn(bool visible);
    bool VisibleSwapBtn() const;
    void SetVisibleSwapBtn(bool visible);
    /// The auto button's "on" highlight; the battle manager's auto switch writes it.
    bool VisibleAutoHighlight() const;
    void SetVisibleAutoHighlight(bool visible);
    bool VisibleSkillContainer() const;
    void SetVisibleSkillContainer(bool visible);

    /// Sets up the experience gauge; the highlight starts off.
    void Init();
    /// Auto toggles the battle manager's auto battle; swap swaps the weapon; others do nothing.
    void OnButtonEvent(Engine::UI::Button& button) override;

private:
    Engine::Ref<BattleUI_WeapSkillContainer> _weapSkillContainer;
    Engine::Ref<BattleUI_ExpGuage> _expGuage;
    Engine::Ref<BattleUI_SwapWeapon> _swapWeaponUI;
    Engine::Ref<UI::BattleUI_Upgrade> _upgradeUI;
    // Remembered for a headless scene without the widgets, so the state still reads back.
    bool _autoHighlight = false;
    bool _skillContainerVisible = true;
};

}  // namespace Dunvarra::Battle
