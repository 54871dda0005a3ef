/*
 * Holds the attack button and the skill buttons as one group and hands each weapon change and each
 * interactable switch to all that still exist. Buttons are kept as references that can turn null,
 * so they are tested before each call.
 */
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"

#include "dunvarra/battle/hud/BattleUI_BasicAttackBtn.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillBtn.h"
#include "engine/ui/Image.h"

namespace Dunvarra::Battle {

BattleUI_WeapSkillContainer::BattleUI_WeapSkillContainer(
    BattleUI_BasicAttackBtn* basicAttackBtn, const std::vector<BattleUI_WeapSkillBtn*>& weapSkillBtns,
    SkillBtnLayout layoutType)
    : _basciAttackBtn(basicAttackBtn), _skillBtnLayoutType(layoutType) {
    // The order given here is the slot order that WeapSkillBtns returns.
    for (BattleUI_WeapSkillBtn* button : weapSkillBtns)
        _weapSkillBtns.emplace_back(button);
}

void BattleUI_WeapSkillContainer::SetInteractable(bool value) {
    _interactable = value;
    if (BattleUI_BasicAttackBtn* attack = _basciAttackBtn.Get()) attack->SetInteractable(value);
    for (const auto& button : _weapSkillBtns)
        if (button) button->SetInteractable(value);
}

void BattleUI_WeapSkillContainer::SetUpSkill(BattleWeapon* weapon) {
    if (BattleUI_BasicAttackBtn* attack = _basciAttackBtn.Get()) attack->SetUpSkill(weapon);
    for (const auto& button : _weapSkillBtns)
        if (button) button->SetUpSkill(weapon);
}

std::vector<BattleUI_WeapSkillBtn*> BattleUI_WeapSkillContainer::WeapSkillBtns() const {
    std::vector<BattleUI_WeapSkillBtn*> buttons;
    // Null entries stay in the list, so an index still matches its slot after a button is gone.
    for (const auto& button : _weapSkillBtns)
        buttons.push_back(button.Get());
    return buttons;
}

}  // namespace Dunvarra::Battle
