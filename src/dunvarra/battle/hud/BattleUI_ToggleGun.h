#pragma once

#include <vector>

#include "dunvarra/battle/hud/E_GunType.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class BattleUI_GunCoolTime;

/// A strip of the five gun-type icons with one highlighted.
class BattleUI_ToggleGun : public Common::BehaviourBase {
public:
    BattleUI_ToggleGun() = default;
    explicit BattleUI_ToggleGun(const std::vector<BattleUI_GunCoolTime*>& gunCoolTimeIcons);

    /// Pairs the icons in order with the five types (extra icons are left alone), then selects
    /// the hand gun.
    void Init();
    void SelectGun(E_GunType type);
    /// The highlighted icon's gauge.
    void UpdateCoolTimeGuage(float fillAmount);

    BattleUI_GunCoolTime* CurGunIcon() const { return _curGunIcon.Get(); }

private:
    std::vector<Engine::Ref<BattleUI_GunCoolTime>> _gunCoolTimeIcons;
    Engine::Ref<BattleUI_GunCoolTime> _curGunIcon;
};

}  // namespace Dunvarra::Battle
