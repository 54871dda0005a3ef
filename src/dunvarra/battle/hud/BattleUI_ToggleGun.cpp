/*
 * Keeps at most one icon of a gun strip highlighted and sends cool-down updates to that icon
 * alone. Init gives the icons their types by position, which SelectGun then matches against.
 */
#include "dunvarra/battle/hud/BattleUI_ToggleGun.h"

#include <array>

#include "dunvarra/battle/hud/BattleUI_GunCoolTime.h"

namespace Dunvarra::Battle {

BattleUI_ToggleGun::BattleUI_ToggleGun(const std::vector<BattleUI_GunCoolTime*>& gunCoolTimeIcons) {
    // Null entries are stored too, so the icons after them keep their position and thus their
    // type.
    for (BattleUI_GunCoolTime* icon : gunCoolTimeIcons)
        _gunCoolTimeIcons.emplace_back(icon);
}

void BattleUI_ToggleGun::Init() {
    constexpr std::array types{E_GunType::HANDGUN, E_GunType::SHOTGUN, E_GunType::ASSULT_RIFLE,
                               E_GunType::SUB_MACHINE_GUN, E_GunType::SNIPER_RIFLE};
    for (std::size_t i = 0; i < _gunCoolTimeIcons.size() && i < types.size(); ++i)
        if (BattleUI_GunCoolTime* icon = _gunCoolTimeIcons[i].Get()) icon->Init(types[i]);
    SelectGun(E_GunType::HANDGUN);
}

void BattleUI_ToggleGun::SelectGun(E_GunType type) {
    _curGunIcon.Reset();
    for (const auto& ref : _gunCoolTimeIcons) {
        BattleUI_GunCoolTime* icon = ref.Get();
        if (icon == nullptr) continue;
        // The first match wins: an icon beyond the five that was never given a type still reports
        // HANDGUN. With no match, every icon is dimmed and gauge updates go nowhere.
        if (icon->GunType() == type && !_curGunIcon) {
            _curGunIcon = icon;
            icon->Enable();
        } else {
            icon->Disable();
        }
    }
}

void BattleUI_ToggleGun::UpdateCoolTimeGuage(float fillAmount) {
    if (BattleUI_GunCoolTime* icon = _curGunIcon.Get()) icon->UpdateCoolTimeGuage(fillAmount);
}

}  // namespace Dunvarra::Battle
