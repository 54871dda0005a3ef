/*
 * Controls the bottom panel: it shows or hides its widgets and routes its button presses. The
 * visibility calls share two null-tolerant helpers that read and write a widget's active state.
 * The highlight and the skill container also keep a remembered flag, which answers when the widget
 * is absent. Auto presses go to the battle manager and swap presses to the swap control.
 */
#include "dunvarra/battle/hud/BattleUI_Bottom.h"

#include "dunvarra/battle/hud/BattleUI_ExpGuage.h"
#include "dunvarra/battle/hud/BattleUI_SwapWeapon.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Dunvarra::Battle {

BattleUI_Bottom::BattleUI_Bottom(const Bindings& bindings) : _expGuage(bindings._expGuage) {
    SetControls(bindings._weapSkillContainer, bindings._swapWeaponUI);
}

void BattleUI_Bottom::SetControls(BattleUI_WeapSkillContainer* weapSkillContainer,
                                  BattleUI_SwapWeapon* swapWeaponUI) {
    _weapSkillContainer = weapSkillContainer;
    _swapWeaponUI = swapWeaponUI;
    // Applies the remembered visibility, so a hide requested before the container was built still
    // takes effect once it arrives.
    if (weapSkillContainer != nullptr) weapSkillContainer->GetGameObject().SetActive(_skillContainerVisible);
}

namespace {
// Reads the widget's own active flag, so a hidden parent does not count. A missing widget reads as
// hidden.
bool ActiveOf(const Engine::Component* widget) {
    return widget != nullptr && widget->GetGameObject().ActiveSelf();
}
void SetActiveOf(Engine::Component* widget, bool active) {
    if (widget != nullptr) widget->GetGameObject().SetActive(active);
}
}  // namespace

bool BattleUI_Bottom::VisibleAutoBtn() const {
    return ActiveOf(BTN_Auto);
}

void BattleUI_Bottom::SetVisibleAutoBtn(bool visible) {
    SetActiveOf(BTN_Auto, visible);
}

bool BattleUI_Bottom::VisibleSwapBtn() const {
    return ActiveOf(BTN_SwapWeapon);
}

void BattleUI_Bottom::SetVisibleSwapBtn(bool visible) {
    SetActiveOf(BTN_SwapWeapon, visible);
}

bool BattleUI_Bottom::VisibleAutoHighlight() const {
    // The image's real state wins when it is bound; the flag only stands in for a missing image.
    return IMG_AutoEnable != nullptr ? ActiveOf(IMG_AutoEnable) : _autoHighlight;
}

void BattleUI_Bottom::SetVisibleAutoHighlight(bool visible) {
    _autoHighlight = visible;
    SetActiveOf(IMG_AutoEnable, visible);
}

bool BattleUI_Bottom::VisibleSkillContainer() const {
    return _weapSkillContainer ? ActiveOf(_weapSkillContainer.Get()) : _skillContainerVisible;
}

void BattleUI_Bottom::SetVisibleSkillContainer(bool visible) {
    // Stored even without a container, because SetControls reads it later.
    _skillContainerVisible = visible;
    SetActiveOf(_weapSkillContainer.Get(), visible);
}

void BattleUI_Bottom::Init() {
    if (_expGuage) _expGuage->Init();
    SetVisibleAutoHighlight(false);
}

void BattleUI_Bottom::OnButtonEvent(Engine::UI::Button& button) {
    // Compared by address: an unbound button pointer is null and can never match a pressed button.
    if (&button == BTN_Auto) {
        // Only the manager's state is flipped here; the highlight is not touched. Without a
        // manager the press does nothing.
        if (BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr)
            manager->SetIsAuto(!manager->IsAuto());
    } else if (&button == BTN_SwapWeapon) {
        if (_swapWeaponUI) _swapWeaponUI->SwapWeapon();
    }
}

}  // namespace Dunvarra::Battle
