#pragma once

#include <vector>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleUI_BasicAttackBtn;
class BattleUI_WeapSkillBtn;
class BattleWeapon;

/// The attack button and the skill buttons of the current weapon, switched and set up together.
class BattleUI_WeapSkillContainer : public Common::BehaviourBase {
public:
    /// How the skill buttons are arranged around the attack button (editor-set).
    enum class SkillBtnLayout { Arc, Row };

    BattleUI_WeapSkillContainer() = default;
    BattleUI_WeapSkillContainer(BattleUI_BasicAttackBtn* basicAttackBtn,
                                const std::vector<BattleUI_WeapSkillBtn*>& weapSkillBtns,
                                SkillBtnLayout layoutType = SkillBtnLayout::Arc);

    bool Interactable() const { return _interactable; }
    /// Passed on to every button.
    void SetInteractable(bool value);
    SkillBtnLayout SkillBtnLayoutType() const { return _skillBtnLayoutType; }
    void Init() {}
    /// The player calls it whenever it swaps or re-equips its weapon.
    void SetUpSkill(BattleWeapon* weapon);

    BattleUI_BasicAttackBtn* BasicAttackBtn() const { return _basciAttackBtn.Get(); }
    /// The skill buttons in slot order (null entries for buttons that are gone).
    std::vector<BattleUI_WeapSkillBtn*> WeapSkillBtns() const;

private:
    Engine::Ref<BattleUI_BasicAttackBtn> _basciAttackBtn;
    std::vector<Engine::Ref<BattleUI_WeapSkillBtn>> _weapSkillBtns;
    bool _interactable = true;
    SkillBtnLayout _skillBtnLayoutType = SkillBtnLayout::Arc;
};

}  // namespace Dunvarra::Battle
