/*
 * Fills an ally's slot and keeps its cover in step with the ally's life. Init binds a unit and
 * sets up its picture and bar, while InitEmptySlot only gives the slot its placeholder look. Each
 * LateUpdate then runs UpdateUI, which compares the unit's life with the cover. The cover's active
 * state is itself the disabled flag, so no second copy can drift from it.
 */
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlot.h"

#include "dunvarra/battle/pool/BattleHpBar.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

BattleUI_AllyStatusSlot::BattleUI_AllyStatusSlot(const Bindings& bindings)
    : _btn(bindings._btn),
      _icon(bindings._icon),
      _blackCover(bindings._blackCover),
      _coolTimeGuage(bindings._coolTimeGuage),
      _hpBar(bindings._hpBar) {}

// Without a cover this is always false, and SetIsDisable then has no effect.
bool BattleUI_AllyStatusSlot::IsDisable() const {
    return _blackCover && _blackCover->GetGameObject().ActiveSelf();
}

void BattleUI_AllyStatusSlot::SetIsDisable(bool disable) {
    if (_blackCover) _blackCover->GetGameObject().SetActive(disable);
}

void BattleUI_AllyStatusSlot::Init(Unit* hostAlly) {
    _hostAlly = hostAlly;
    if (_icon && hostAlly != nullptr && hostAlly->Info() != nullptr)
        _icon->SetSprite(Engine::UI::Sprites::Load(hostAlly->Info()->FacePath));
    SetIsDisable(false);
    if (_coolTimeGuage) _coolTimeGuage->SetFillAmount(0.0f);
    if (BattleHpBar* bar = _hpBar.Get(); bar != nullptr && hostAlly != nullptr) {
        // The slot's bar stays in the slot and stays up over the ally's death (the cover says it).
        bar->SetIsHideOnHostDead(false);
        bar->SetIsFollowHostPosition(false);
        bar->StartShow(hostAlly->Hash(), -1, 0.0f, nullptr);
    }
}

void BattleUI_AllyStatusSlot::InitEmptySlot() {
    if (_btn) _btn->SetInteractable(false);
    if (_icon) _icon->SetSprite(Engine::UI::Sprites::Load(EmptyIconPath));
    SetIsDisable(false);
    if (_coolTimeGuage) _coolTimeGuage->SetFillAmount(0.0f);
    if (BattleHpBar* bar = _hpBar.Get()) {
        bar->SetIsHideOnHostDead(false);
        bar->SetIsFollowHostPosition(false);
    }
}

void BattleUI_AllyStatusSlot::UpdateUI() {
    // A slot with no host, empty or with its unit gone, keeps the cover as it is.
    const Unit* host = _hostAlly.Get();
    if (host == nullptr) return;
    const bool covered = IsDisable();
    // Writes only on a mismatch: a living ally under a cover is uncovered, a dead one without it
    // is covered, so a revival shows too.
    if (host->IsAlive() && covered)
        SetIsDisable(false);
    else if (!host->IsAlive() && !covered)
        SetIsDisable(true);
}

}  // namespace Dunvarra::Battle
