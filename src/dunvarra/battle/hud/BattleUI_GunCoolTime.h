#pragma once

#include "dunvarra/battle/hud/E_GunType.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/Object.h"

namespace Engine::UI {
class Image;
}

namespace Dunvarra::Battle {

/// One gun-type icon of the gun strip, with its cool-down gauge.
class BattleUI_GunCoolTime : public Common::BehaviourBase {
public:
    BattleUI_GunCoolTime() = default;
    BattleUI_GunCoolTime(Engine::UI::Image* gunIcon, Engine::UI::Image* coolTimeGuage);

    E_GunType GunType() const { return _gunType; }
    /// Icon "Textures/GunIcons/gunIcon_" + the type's code, gauge full.
    void Init(E_GunType type);
    void UpdateCoolTimeGuage(float fillAmount);
    /// Full size and colour, gauge shown and full.
    void Enable();
    /// Smaller and dark, gauge hidden.
    void Disable();

    Engine::UI::Image* GunIcon() const { return _gunIcon.Get(); }
    Engine::UI::Image* CoolTimeGuage() const { return _coolTimeGuage.Get(); }

private:
    E_GunType _gunType = E_GunType::HANDGUN;
    Engine::Ref<Engine::UI::Image> _gunIcon;
    Engine::Ref<Engine::UI::Image> _coolTimeGuage;
};

}  // namespace Dunvarra::Battle
