/*
 * Shows one gun type as an icon with a fill gauge and switches the pair between a highlighted and
 * a dimmed look. Init picks the sprite from the type and fills the gauge; Enable and Disable then
 * change only scale, colour, gauge fill and the gauge object's active flag. Either widget may be
 * absent, and its half of the work is then skipped.
 */
#include "dunvarra/battle/hud/BattleUI_GunCoolTime.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"

namespace Dunvarra::Battle {

namespace {
constexpr std::string_view GunIconPrefix = "Textures/GunIcons/gunIcon_";
}

BattleUI_GunCoolTime::BattleUI_GunCoolTime(Engine::UI::Image* gunIcon, Engine::UI::Image* coolTimeGuage)
    : _gunIcon(gunIcon), _coolTimeGuage(coolTimeGuage) {}

void BattleUI_GunCoolTime::Init(E_GunType type) {
    _gunType = type;
    if (Engine::UI::Image* icon = _gunIcon.Get())
        icon->SetSprite(
            Engine::UI::Sprites::Load(std::string(GunIconPrefix) + std::string(GetStringCode(type))));
    UpdateCoolTimeGuage(1.0f);
}

void BattleUI_GunCoolTime::UpdateCoolTimeGuage(float fillAmount) {
    if (Engine::UI::Image* gauge = _coolTimeGuage.Get()) gauge->SetFillAmount(fillAmount);
}

void BattleUI_GunCoolTime::Enable() {
    if (Engine::UI::Image* icon = _gunIcon.Get()) {
        icon->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
        // The icon's present alpha is carried over, so only red, green and blue are reset.
        icon->SetColor({1.0f, 1.0f, 1.0f, icon->GetColor().a});
    }
    if (Engine::UI::Image* gauge = _coolTimeGuage.Get()) {
        gauge->GetGameObject().SetActive(true);
        gauge->SetFillAmount(1.0f);
    }
}

void BattleUI_GunCoolTime::Disable() {
    if (Engine::UI::Image* icon = _gunIcon.Get()) {
        icon->GetTransform().SetLocalScale(Engine::Vector3(0.6f));
        icon->SetColor({0.3f, 0.3f, 0.3f, icon->GetColor().a});
    }
    // The fill amount is left as it was; Enable sets it back to 1.
    if (Engine::UI::Image* gauge = _coolTimeGuage.Get()) gauge->GetGameObject().SetActive(false);
}

}  // namespace Dunvarra::Battle
