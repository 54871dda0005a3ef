/*
 * Shows a weapon's basic attack on a button and turns presses into forced attacks. SetUpSkill
 * stores the weapon and picks the icon; the pointer handlers drive the pressed look and ask the
 * battle's player to attack. The attack goes through the player, not through the stored weapon.
 */
#include "dunvarra/battle/hud/BattleUI_BasicAttackBtn.h"

#include <string>

#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleSkillObject.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/statics/SkillInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

namespace {
constexpr float ForcedAttackLock = 0.5f;
}

void BattleUI_BasicAttackBtn::SetUpSkill(BattleWeapon* weapon) {
    // Returns before anything is changed, so the earlier weapon and icon stay.
    if (weapon == nullptr) {
        Engine::Log::Error("BattleWeapon 이 Null 입니다!");
        return;
    }
    _hostBattleWeapon = weapon;
    BattleSkillObject* skill = weapon->BasicAttackSkill();
    // Initialized before its Info is read for the fallback icon below.
    if (skill != nullptr && !skill->IsInitialized()) skill->Init();
    // Every basic attack uses the record of a skill that a weapon also has (SK_RV), so its icon
    // would be that skill button's: the attack shows the weapon itself instead.
    const Kelvaro::Statics::WeaponInfo* weaponInfo = weapon->Info();
    const Kelvaro::Statics::SkillInfo* info = skill != nullptr ? skill->Info() : nullptr;
    std::string icon = weaponInfo != nullptr ? weaponInfo->IconPath : std::string();
    // The weapon's icon is used only if its path is set and the sprite exists. Otherwise the
    // skill's path is taken, and if that is empty too, the image gets a null sprite.
    if (icon.empty() || !Engine::UI::Sprites::Exists(icon))
        icon = info != nullptr ? info->IconPath : std::string();
    if (IMG_SkillIcon != nullptr)
        IMG_SkillIcon->SetSprite(icon.empty() ? nullptr : Engine::UI::Sprites::Load(icon));
    SetCoolRateUI(0.0f, 0.0f);
}

void BattleUI_BasicAttackBtn::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_interactable) return;
    ShowPressed(true);
    Player* player = BattlePlayer();
    // The button looks pressed even when no attack follows, as during a skill.
    if (player != nullptr && !player->IsSkillState()) player->TryDoBasicAttack(ForcedAttackLock, true);
}

void BattleUI_BasicAttackBtn::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    if (_interactable) ShowPressed(false);
}

}  // namespace Dunvarra::Battle
